/*
 * Paints the prize wheel from back to front: shadow, gold rim, dark ring, wedges, bulbs, hub and a
 * gloss. Sizes are units of a 100 by 100 box with the wheel's centre at the origin, not pixels.
 * The order counts, as each layer covers part of those before it.
 */
#include "lobby/tiles/WheelArt.h"

#include "ui/art/Brushwork.h"

namespace lobby {

using namespace brushwork;

void WheelArt::paint(QPainter &painter) const
{
    // Without colours the remainder that picks a wedge's colour would divide by zero.
    if (m_colors.isEmpty())
        return;
    const QRectF wheel(-50, -50, 100, 100);
    mapOnto(painter, wheel.size(), bounds());
    painter.translate(50, 50);
    paintSoftRect(painter, wheel.translated(0, 4), 50, 5, {0, 0, 0, 150});
    painter.setBrush(goldLeaf(wheel));
    painter.drawEllipse(wheel);
    painter.setBrush(QColor(0x4A2410));
    painter.drawEllipse(inset(wheel, 2));

    // drawPie counts in sixteenths of a degree: 12 slices give 5760 / 12 = 480, which is 30
    // degrees, so slice 3 starts at 1440, the top of the wheel.
    const int wedge = 360 * 16 / m_slices;
    for (int slice = 0; slice < m_slices; ++slice) {
        painter.setPen(QPen(QColor(0xF3D896), 0.6));
        painter.setBrush(QColor(m_colors[slice % m_colors.size()]));
        painter.drawPie(inset(wheel, 8), slice * wedge, wedge);
    }

    // Otherwise the bulbs and the layers after them would keep the wedges' outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFF0B8));
    // Sixteen steps of 22.5 degrees close the circle.
    for (int bulb = 0; bulb < 16; ++bulb)
        painter.drawEllipse(QLineF::fromPolar(45, bulb * 22.5).p2(), 1.4, 1.4);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(inset(wheel, 24));
    painter.setBrush(goldLeaf(inset(wheel, 38)));
    painter.drawEllipse(inset(wheel, 38));
    painter.setBrush(
        downwards(wheel, {withAlpha(Qt::white, 0.25), withAlpha(Qt::white, 0), withAlpha(Qt::white, 0)}));
    painter.drawEllipse(inset(wheel, 8));
}

} // namespace lobby
