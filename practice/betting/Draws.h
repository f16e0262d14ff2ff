#pragma once

#include "betting/LiveTable.h"

// One fair round of each card-table game: a shuffled pack, a true coin, true dice.
namespace practice {

Outcome drawAndarBahar(Random &random);
Outcome drawBaccarat(Random &random);
Outcome drawDragonTiger(Random &random);
Outcome drawHeadTail(Random &random);
Outcome drawJackpot(Random &random);
Outcome drawRedBlack(Random &random);
Outcome drawSevenUpDown(Random &random);

} // namespace practice
