/*
 * Paints one side of a coin in layers: metal disc, milled rim, inner field, then a relief of
 * picture and lettering. The shapes are laid out on a square of 100 by 100 and scaled to the item,
 * so their coordinates do not depend on its size. The side picks both the metal and the relief.
 */
#include "games/betting/headtail/CoinFace.h"

#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace headtail {

namespace {

const QRectF disc(0, 0, 100, 100);

QPointF around(QPointF centre, qreal radius, qreal degrees)
{
    // Angles run counter-clockwise from three o'clock, so 90 degrees is straight up although y
    // grows downwards.
    return QLineF::fromPolar(radius, degrees).p2() + centre;
}

QPainterPath crown()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{32, 52}, {27, 31}, {40, 41}, {50, 25}, {60, 41}, {73, 31}, {68, 52}}));
    // Closes the crown's outline before the band and the balls on its tips are added as shapes of
    // their own.
    path.closeSubpath();
    path.addRoundedRect(32, 54, 36, 4.5, 2, 2);
    for (const QPointF tip : {QPointF(26, 28), QPointF(50, 21.5), QPointF(74, 28)})
        path.addEllipse(tip, 3, 3);
    return path;
}

QPainterPath star()
{
    QPolygonF points;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. Corner 0 is
    // the top tip at (50, 19); corner 1 is a notch at 126 degrees.
    for (int i = 0; i < 10; ++i)
        points.append(around({50, 41}, i % 2 == 0 ? 22 : 9.5, 90 + i * 36));
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

} // namespace

void CoinFace::paint(QPainter &painter) const
{
    const bool head = m_side == "0";
    const QColor metal(head ? 0xE6B23E : 0xB4C0D4);
    const QColor shine(head ? 0xFFF2BE : 0xFFFFFF);
    mapOnto(painter, disc.size(), bounds());
    painter.setBrush(downwards(disc, {shine, metal, metal.darker(190)}));
    painter.drawEllipse(disc);

    painter.setPen(QPen(withAlpha(metal.darker(220), 0.55), 0.8));
    // A stroke every 5 degrees makes 72 of them, from radius 46 to just inside the disc's edge at
    // 50.
    for (int degrees = 0; degrees < 360; degrees += 5)
        painter.drawLine(around(disc.center(), 46, degrees), around(disc.center(), 49.3, degrees));
    painter.setPen(QPen(downwards(disc, {metal.darker(200), shine}), 1.6));
    painter.setBrush(downwards(disc, {metal.darker(115), metal.lighter(118), metal.darker(120)}));
    painter.drawEllipse(inset(disc, 7.5));
    // A side that is neither "0" nor "1" stops here, as a silver coin with rim and field but no
    // relief.
    if (!head && m_side != "1")
        return;

    QPainterPath relief = head ? crown() : star();
    relief.addPath(lettering(head ? "HEAD" : "TAIL", {26, 62, 48, 16}, 15));
    // With winding fill, outlines that overlap in the same direction stay solid; the default
    // odd-even rule would cut holes there.
    relief.setFillRule(Qt::WindingFill);
    // The light copy lies one unit lower and must be painted first, so that only its lower edge
    // shows under the dark relief.
    painter.fillPath(relief.translated(0, 1), shine);
    painter.fillPath(relief, downwards(disc, {metal.darker(170), metal.darker(280)}));
}

} // namespace headtail
