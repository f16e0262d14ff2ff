#pragma once

#include "ui/art/Drawing.h"

namespace aviator {

// An ivory and gold jet, flying to the right, with its exhaust at the middle of the left edge.
class Plane : public Drawing
{
    Q_OBJECT
    QML_ELEMENT

public:
    Plane() { setImplicitSize(170, 102); }

protected:
    void paint(QPainter &painter) const override;
};

// A range of mountains whose two ends meet so that copies of it can scroll for ever.
class Skyline : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(int peaks MEMBER m_peaks NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;

private:
    QColor m_color;
    int m_peaks = 12;
};

} // namespace aviator
