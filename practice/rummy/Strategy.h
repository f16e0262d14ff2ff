#pragma once

#include "games/rummy/hand/Melds.h"

// How the stand-ins play, and what a hand costs.
namespace practice {

inline constexpr int fullCount = 80;

// The best grouping of up to fourteen cards: its melds, then one group of whatever is left over.
QList<rummy::Cards> arrange(const rummy::Cards &cards, rummy::MeldRules rules);
// Which of fourteen cards is best thrown away.
qsizetype leastUseful(const rummy::Cards &cards, rummy::MeldRules rules);

// A loser's points. Melds count only beside a pure sequence, and sets only beside a second sequence.
int penalty(const QList<rummy::Cards> &groups, rummy::MeldRules rules);

} // namespace practice
