/*
 * Paints one layer of the wheel at a time: paint() moves the origin to the middle of the item and
 * picks the layer by m_kind. Most layers are rings about that origin, coloured by a sweep round
 * the circle and then shaded from the inner edge to the outer one. Whatever repeats round the
 * wheel goes through around(). Later shapes cover the edges of earlier ones, so the order of the
 * calls is part of the picture.
 */
#include "games/betting/roulette/WheelPart.h"

#include "games/betting/roulette/BetSpace.h"
#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace roulette {

namespace {

// A turned surface under the table's lamps: `dark` and `light` by turns on the way round.
QConicalGradient varnish(QColor dark, QColor light, int lamps = 2)
{
    QConicalGradient gradient({}, 35);
    // The first and last stops are both dark, so the sweep closes without a seam: two lamps give
    // dark at 0, 0.5 and 1, and light at 0.25 and 0.75.
    for (int stop = 0; stop <= 2 * lamps; ++stop)
        gradient.setColorAt(qreal(stop) / (2 * lamps), stop % 2 ? light : dark);
    return gradient;
}

QConicalGradient brass()
{
    return varnish(0xA5741F, 0xFFF0B8, 3);
}

void paintRing(QPainter &painter, qreal inner, qreal outer, const QBrush &brush)
{
    // Under the path's default odd-even fill the inner circle cuts a hole. An inner radius of 0
    // leaves a full disc.
    QPainterPath ring;
    ring.addEllipse({}, outer, outer);
    ring.addEllipse({}, inner, inner);
    painter.fillPath(ring, brush);
}

// Shades a ring from its inner edge to its outer one.
void shadeRing(QPainter &painter, qreal inner, qreal outer, std::initializer_list<QColor> colors)
{
    QRadialGradient shade({}, outer);
    // Stops are measured from the centre, so they begin at inner / outer: three colours from 106
    // to 140 fall at about 0.76, 0.88 and 1. It takes at least two colours, as one would divide by
    // zero.
    qreal stop = 0;
    for (const QColor &color : colors)
        shade.setColorAt(std::lerp(inner / outer, 1.0, stop++ / qreal(colors.size() - 1)), color);
    paintRing(painter, inner, outer, shade);
}

// Calls paintOne once for each place, with the painter turned clockwise to it; `first` shifts
// every place by that fraction of a step. restore() undoes what paintOne does to the painter, and
// a count of 0 never reaches the division.
void around(QPainter &painter, qsizetype count, qreal first, const std::function<void(int)> &paintOne)
{
    for (int i = 0; i < count; ++i) {
        painter.save();
        painter.rotate(360 * (i + first) / qreal(count));
        paintOne(i);
        painter.restore();
    }
}

void paintRotor(QPainter &painter, const QList<int> &numbers)
{
    // A large picture is painted in bands: each leaves out the pockets, and their numbers and frets, that lie
    // outside it: on the device, where a band is its rows and each turn is the one that around() gives.
    const bool banded = painter.hasClipping();
    const QRectF band = banded ? painter.worldTransform().mapRect(painter.clipBoundingRect()) : QRectF();
    const auto inBand = [&](const QRectF &upright) {
        return !banded || band.intersects(painter.worldTransform().mapRect(upright));
    };
    // A rotor may have no numbers yet.
    const qreal pocket = 360.0 / qreal(std::max(numbers.size(), qsizetype(1)));
    // Angles run anticlockwise from three o'clock, so the pocket is centred on 90, the top. With
    // 37 numbers it is 9.73 degrees wide, which rounds to a start of 85.125 and a sweep of 9.75.
    const qreal start = qRound((90 - pocket / 2) * 16) / 16.0;
    const qreal sweep = qRound(pocket * 16) / 16.0;
    // Each pocket reaches in only as far as the varnish, which covers the rest.
    QPainterPath pocketShape;
    pocketShape.arcMoveTo(square({}, 2 * 180), start);
    pocketShape.arcTo(square({}, 2 * 180), start, sweep);
    pocketShape.arcTo(square({}, 2 * 100), start + sweep, -sweep);
    pocketShape.closeSubpath();
    // Has to enclose the upright pocket, or a band would lose part of it. With 37 numbers the
    // pocket reaches 15.3 to each side at radius 180.
    const QRectF pocketBounds(-20, -180, 40, 80);
    around(painter, numbers.size(), 0, [&](int i) {
        if (!inBand(pocketBounds))
            return;
        painter.fillPath(pocketShape, pocketColor(numbers[i]));
        painter.fillPath(lettering(numberText(numbers[i]), square({0, -156}, 20), 19), Qt::white);
    });
    shadeRing(painter, 106, 140, {{0, 0, 0, 190}, {0, 0, 0, 40}, {0, 0, 0, 150}});
    const QRectF fretBounds(-1.2, -180, 2.4, 74);
    // The half step puts the frets on the borders between pockets.
    around(painter, numbers.size(), 0.5, [&](int) {
        if (!inBand(fretBounds))
            return;
        painter.fillRect(QRectF(-0.6, -180, 1.2, 40), QColor(0xD9B45E));
        painter.fillRect(QRectF(-1.2, -140, 2.4, 34), QColor(0xF1DB9B));
    });
    paintRing(painter, 138.5, 142, brass());

    paintRing(painter, 0, 106, varnish(0x5C2A12, 0xA65B27, 4));
    around(painter, 8, 0.5,
           [&](int) { painter.fillRect(QRectF(-0.7, -106, 1.4, 80), QColor(255, 215, 140, 120)); });
    shadeRing(painter, 0, 106, {{255, 220, 160, 110}, {255, 220, 160, 20}, {0, 0, 0, 90}});
    paintRing(painter, 103, 108, brass());
}

void paintApron(QPainter &painter, qreal radius)
{
    // The lamps stand still while the rotor turns beneath their light.
    paintRing(painter, 0, 180, varnish({255, 255, 255, 0}, {255, 250, 230, 30}));
    paintRing(painter, 178, radius, varnish(0x6B3415, 0xC27B38));
    shadeRing(painter, 178, radius, {{0, 0, 0, 80}, {0, 0, 0, 0}, {0, 0, 0, 110}});
    paintRing(painter, 177, 181, brass());
    around(painter, 8, 0.5, [&](int i) {
        const QSizeF half = i % 2 ? QSizeF(4.5, 9) : QSizeF(11, 4.5);
        painter.translate(0, -193);
        painter.setBrush(goldLeaf(square({}, 2 * half.height())));
        painter.drawPolygon(
            QPolygonF({{0, -half.height()}, {half.width(), 0}, {0, half.height()}, {-half.width(), 0}}));
    });
}

void paintBead(QPainter &painter, QPointF centre, qreal radius, QColor light, QColor dark)
{
    // The highlight lies half a radius from the centre, so the far rim is 1.5 radii from it and
    // gets the full dark colour.
    QRadialGradient sphere(centre - QPointF(0.3, 0.4) * radius, 1.5 * radius);
    sphere.setStops({{0, Qt::white}, {0.4, light}, {1, dark}});
    painter.setBrush(sphere);
    painter.drawEllipse(centre, radius, radius);
}

void paintCross(QPainter &painter, qreal radius)
{
    around(painter, 4, 0, [&](int) {
        const QRectF arm(0, -3.5, radius - 10, 7);
        painter.fillRect(arm, downwards(arm, {0x8A5E14, 0xFFF0B8, 0xE9BE5C, 0x8A5E14}));
        paintBead(painter, {radius - 10, 0}, 9, 0xE9BE5C, 0x6E4A0E);
    });
    paintBead(painter, {}, 15, 0xE9BE5C, 0x6E4A0E);
}

} // namespace

qreal WheelPart::density() const
{
    // Its numbers are read in close-up.
    return Drawing::density() * (m_kind == Kind::Rotor ? 1.6 : 1);
}

void WheelPart::paint(QPainter &painter) const
{
    // Nothing is scaled here, so the fixed radii below limit the width: a Track has to be wider
    // than 2 * (207.5 + 1) = 417.
    const qreal radius = width() / 2 - 1;
    painter.translate(bounds().center());
    switch (m_kind) {
    case Kind::Wall:
        return paintRing(painter, radius - 40, radius, varnish(0x1E0C05, 0x55260F, 3));
    case Kind::Rotor:
        return paintRotor(painter, m_numbers);
    case Kind::Apron:
        return paintApron(painter, radius);
    case Kind::Track:
        paintRing(painter, 206, radius, varnish(0x24100A, 0x63341B));
        shadeRing(painter, 206, radius, {{255, 230, 190, 50}, {0, 0, 0, 0}, {0, 0, 0, 170}});
        return paintRing(painter, 205, 207.5, brass());
    case Kind::Rim:
        paintRing(painter, 234, radius, varnish(0x5C2410, 0xB5622A));
        shadeRing(painter, 234, radius, {{0, 0, 0, 90}, {255, 225, 180, 70}, {0, 0, 0, 20}, {0, 0, 0, 130}});
        paintRing(painter, radius - 2, radius, brass());
        return paintRing(painter, 233, 236.5, brass());
    case Kind::Brass:
        return paintRing(painter, 0, radius, varnish(0x7A5210, 0xFFE9A8));
    case Kind::Cross:
        return paintCross(painter, radius);
    case Kind::Ball:
        return paintBead(painter, {}, radius, 0xF4F1E8, 0x8A8FA3);
    }
}

} // namespace roulette
