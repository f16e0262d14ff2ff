#pragma once

#include "ui/art/Drawing.h"

namespace roulette {

// One flat slice of the wheel. Stacked at their heights, they make it solid.
class WheelPart : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(roulette::WheelPart::Kind kind MEMBER m_kind NOTIFY lookChanged)
    Q_PROPERTY(QList<int> numbers MEMBER m_numbers NOTIFY lookChanged) // of the rotor, clockwise from the top

public:
    enum class Kind { Wall, Rotor, Apron, Track, Rim, Brass, Cross, Ball };
    Q_ENUM(Kind)

protected:
    void paint(QPainter &painter) const override;
    qreal density() const override;
    QString look() const override { return Drawing::look() + QString::number(m_numbers.size()); }

private:
    Kind m_kind = Kind::Wall;
    QList<int> m_numbers;
};

} // namespace roulette
