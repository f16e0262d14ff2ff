/*
 * Paints either the tray or the glass of the jar, as m_dome says. Both use the same sheet of 100
 * by 100 and the same tray rectangle, so two items of equal size laid over each other fit
 * together.
 */
#include "games/betting/sevenupdown/JarGlass.h"

#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace sevenupdown {

namespace {

const QRectF tray(3, 60, 94, 30);
const QRectF bell(9, 10, 82, 76);

void paintTray(QPainter &painter)
{
    painter.setBrush(QColor(0x5A3A0E));
    painter.drawEllipse(tray.translated(0, 8));
    painter.drawRect(QRectF(tray.left(), tray.center().y(), tray.width(), 8));
    painter.setBrush(goldLeaf(tray));
    painter.drawEllipse(tray);
    painter.setBrush(downwards(tray, {QColor(0x3C0812), QColor(0x9C1B30)}));
    painter.drawEllipse(tray.adjusted(6, 3, -6, -3));
}

void paintDome(QPainter &painter)
{
    // The same ellipse as the red floor in paintTray(); change both together. The bell shares its
    // left and right edges, 9 and 91, so the sides of the glass drop straight.
    const QRectF foot = tray.adjusted(6, 3, -6, -3);
    QPainterPath glass(QPointF(bell.right(), foot.center().y()));
    // Each arc is joined to the last point by a straight line: up the right side, over the top,
    // down the left side, then along the front of the foot.
    glass.arcTo(bell, 0, 180);
    glass.arcTo(foot, 180, 180);

    QLinearGradient across(bell.topLeft(), bell.topRight());
    across.setStops({{0, {210, 235, 255, 110}},
                     {0.22, {210, 235, 255, 20}},
                     {0.8, {210, 235, 255, 12}},
                     {1, {210, 235, 255, 90}}});
    painter.setPen(QPen(QColor(255, 255, 255, 170), 0.9));
    painter.setBrush(across);
    painter.drawPath(glass);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(inset(bell, 7), 112 * 16, 48 * 16);

    const QRectF knob = square({50, 6}, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(goldLeaf(knob));
    painter.drawEllipse(knob);
}

} // namespace

void JarGlass::paint(QPainter &painter) const
{
    mapOnto(painter, {100, 100}, bounds());
    m_dome ? paintDome(painter) : paintTray(painter);
}

} // namespace sevenupdown
