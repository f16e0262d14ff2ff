#pragma once

#include "games/ludo/Board.h"

#include <QPointF>

// Where things are on the board: in squares from its middle, with y downwards.
namespace ludo {

inline constexpr int squaresAcross = 15;

QPointF pathPoint(Colour colour, int count);
QPointF yardCentre(Colour colour);
QPointF basePoint(Token token);

// How one of several tokens on a square makes room for the others.
struct Spread {
    qreal shift = 0;
    qreal scale = 1;
};
Spread spread(int arrival, int tokens);

} // namespace ludo
