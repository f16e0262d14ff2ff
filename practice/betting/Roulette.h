#pragma once

#include "betting/LiveTable.h"

namespace practice {

// Single-zero roulette with its 133 bets.
LiveGame rouletteGame();
// What a stake of 1 on each winning bet code brings back.
QHash<QString, double> roulettePays(int number);

} // namespace practice
