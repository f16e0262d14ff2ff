/*
 * Turns a colour and a count of squares walked into a point on the board. One quarter of the ring
 * is stored, and the other points come from quarter turns about the middle. A colour's value
 * doubles as its number of turns.
 */
#include "games/ludo/Layout.h"

namespace ludo {

namespace {

// The ring from blue's start to the square before red's. The rest of the board is this, turned.
constexpr std::array<QPointF, 13> firstQuarter{{{-1, 6},
                                                {-1, 5},
                                                {-1, 4},
                                                {-1, 3},
                                                {-1, 2},
                                                {-2, 1},
                                                {-3, 1},
                                                {-4, 1},
                                                {-5, 1},
                                                {-6, 1},
                                                {-7, 1},
                                                {-7, 0},
                                                {-7, -1}}};

QPointF turned(QPointF point, int quarters)
{
    for (; quarters > 0; --quarters)
        point = {-point.y(), point.x()};
    return point;
}

} // namespace

QPointF pathPoint(Colour colour, int count)
{
    if (count > lastRingCount)
        return turned(QPointF(0, 1 + centreCount - count), colour);
    // Square 15 is quarter 1, offset 2: {-1, 4} turned once, so {-4, -1}.
    const auto [quarters, offset] = std::div(squareAt(colour, count), int(firstQuarter.size()));
    return turned(firstQuarter[offset], quarters);
}

QPointF yardCentre(Colour colour)
{
    return turned({-4.5, 4.5}, colour);
}

QPointF basePoint(Token token)
{
    // Only the centre turns with the colour. The remainder picks the corner, 0 being the upper
    // left in every yard.
    return yardCentre(colourOf(token)) + turned({-0.95, -0.95}, token % 4);
}

Spread spread(int arrival, int tokens)
{
    // Four tokens stand 0.2 apart, so they get shifts of -0.4, -0.2, 0 and 0.2 at scale 0.61.
    const qreal spacing = std::min(0.3, 0.8 / tokens);
    // The token at the middle index stays on the centre.
    const int middle = tokens / 2;
    return {spacing * (arrival - middle), std::max(0.55, 1.13 - 0.13 * tokens)};
}

} // namespace ludo
