/*
 * Draws a side view of a car from a handful of measurements. paint() looks up the Body for the
 * name, maps a sheet of 100 by 50 onto the item, and builds the shell and the glass from the same
 * numbers, so that the windows follow the roof. The wheels come last and cover the lower edge of
 * the shell.
 */
#include "games/betting/runninglight/Car.h"

#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace runninglight {

namespace {

const QRectF sheet(0, 0, 100, 50);
constexpr qreal ground = 45;

// The nose points to the right.
struct Body {
    // Heights are measured downwards from the top of the sheet, so a smaller roof makes a taller
    // car: 4 for the offroader, 16 for the racer.
    qreal roof;
    qreal waist;
    qreal nose;
    std::array<qreal, 4> cabin; // where the rear window starts and ends, then the windscreen
    qreal tyre;

    // Lies above the ground but below the hub, so the wheels overlap the shell: tyres of 8 give a
    // sill at 39.8 and hubs at 37.
    qreal sill() const { return ground - tyre * 0.65; }
};

Body bodyNamed(const QString &name)
{
    static const QHash<QString, Body> bodies{
        {"saloon", {11, 23, 27, {16, 31, 56, 72}, 8}},  {"coupe", {13, 24, 30, {8, 36, 52, 69}, 8.5}},
        {"racer", {16, 25, 33, {14, 42, 55, 76}, 8.5}}, {"hatchback", {8, 22, 27, {5, 16, 54, 75}, 8}},
        {"offroader", {4, 19, 21, {4, 7, 60, 69}, 10}},
    };
    // An unknown or empty name gives the saloon.
    return bodies.value(name, bodies["saloon"]);
}

QPainterPath outline(const Body &body)
{
    const auto [tail, roofBack, roofFront, bonnet] = body.cabin;
    // Runs from the rear end of the sill up the tail, over the roof and down the bonnet to the
    // nose; closing it draws the underside.
    QPainterPath path({5, body.sill()});
    path.quadTo(1, body.sill() - 3, 3, body.waist + 1);
    path.lineTo(tail, body.waist - 1);
    path.quadTo(roofBack - 5, body.roof, roofBack + 2, body.roof);
    path.lineTo(roofFront - 3, body.roof);
    path.quadTo(roofFront + 4, body.roof, bonnet, body.waist - 1);
    path.quadTo(88, body.waist - 1, 96, body.nose);
    path.quadTo(100, body.sill() - 2, 95, body.sill());
    path.closeSubpath();
    return path;
}

QPainterPath windows(const Body &body)
{
    const auto [tail, roofBack, roofFront, bonnet] = body.cabin;
    // Keeps inside the outline by starting 6 after the tail, ending 4 before the bonnet and
    // staying 2.2 below the roof. The saloon's glass runs from 22 to 68.
    QPainterPath path({tail + 6, body.waist});
    path.quadTo(roofBack - 1, body.roof + 2.2, roofBack + 4, body.roof + 2.2);
    path.lineTo(roofFront - 3, body.roof + 2.2);
    path.quadTo(roofFront + 2, body.roof + 2.2, bonnet - 4, body.waist);
    path.closeSubpath();
    return path;
}

void paintWheel(QPainter &painter, QPointF hub, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0B0C10));
    painter.drawEllipse(hub, radius, radius);
    painter.setBrush(QColor(0x3A3F4C));
    painter.setPen(QPen(QColor(0xDDE3EE), 1.1));
    painter.drawEllipse(hub, radius * 0.62, radius * 0.62);
    // Five spokes, at 18, 90, 162, 234 and 306 degrees.
    for (int degrees = 18; degrees < 360; degrees += 72)
        painter.drawLine(QLineF::fromPolar(radius * 0.6, degrees).translated(hub));
}

} // namespace

void Car::paint(QPainter &painter) const
{
    const Body body = bodyNamed(m_body);
    mapOnto(painter, sheet.size(), bounds());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawEllipse(QPointF(50, ground), 48, 3);

    const QPainterPath shell = outline(body);
    painter.setBrush(
        downwards(shell.boundingRect(), {m_color.lighter(150), m_color, m_color, m_color.darker(210)}));
    painter.drawPath(shell);
    const QPainterPath glass = windows(body);
    painter.setBrush(downwards(glass.boundingRect(), {QColor(0x9CCBEA), QColor(0x14233A)}));
    painter.drawPath(glass);

    // The door line stands just ahead of the middle of the roof, at 44.5 for the saloon.
    const qreal pillar = (body.cabin[1] + body.cabin[2]) / 2 + 1;
    painter.setPen(QPen(m_color.darker(170), 0.9));
    painter.drawLine(QLineF(pillar, body.roof + 2, pillar, body.sill() - 2));
    painter.setPen(QPen(withAlpha(Qt::white, 0.5), 0.7));
    painter.drawLine(QLineF(9, body.waist + 2.5, 80, body.waist + 2.5));
    painter.setPen(QPen(QColor(0xFFF4C2), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(90.5, body.nose + 0.4, 95, body.nose + 2));
    painter.setPen(QPen(QColor(0xFF3B30), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(3.8, body.waist + 4, 7, body.waist + 4));

    for (const qreal x : {22.0, 77.0})
        paintWheel(painter, {x, ground - body.tyre}, body.tyre);
}

} // namespace runninglight
