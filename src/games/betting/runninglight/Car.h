#pragma once

#include "ui/art/Drawing.h"

namespace runninglight {

// A car from the side, twice as wide as high. `body` is "saloon", "coupe", "racer", "hatchback" or
// "offroader".
class Car : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString body MEMBER m_body NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;

private:
    QString m_body;
    QColor m_color;
};

} // namespace runninglight
