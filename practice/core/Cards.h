#pragma once

#include "platform/Random.h"

#include <QStringList>

// Cards by their wire names: a suit code and a rank, as in "RP10" or "BLA".
namespace practice {

QStringList shuffledDeck(Random &random);

// 2 to 14, the ace.
int cardValue(const QString &card);

// The kind of a hand, then the values that decide between two of that kind. The greater wins.
using Strength = std::vector<int>;

enum class ThreeCards { HighCard, Pair, Colour, Sequence, PureSequence, Trail };
Strength teenPattiStrength(const QStringList &cards);

enum class FiveCards { HighCard, Pair, TwoPair, Three, Straight, Flush, FullHouse, Four, StraightFlush };
// Of the best five, if there are more.
Strength pokerStrength(const QStringList &cards);

} // namespace practice
