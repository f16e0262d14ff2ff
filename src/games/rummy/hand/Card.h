#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace rummy {

// In the order in which a dealt hand is sorted.
enum class Suit { Diamonds, Clubs, Hearts, Spades, None };

struct Card {
    // A name as it travels, in either case: "RP10", "bla", "jkr1", or "bl7_" for a card of the second pack.
    static std::optional<Card> named(const QString &name);

    bool isPrintedJoker() const { return suit == Suit::None; }
    bool isJoker(int wildRank) const { return isPrintedJoker() || rank == wildRank; }
    QString wireName() const { return name.toUpper(); }

    QString name; // lower case
    Suit suit = Suit::None;
    int rank = 0; // ace 1 to king 13; a printed joker has none
    int id = 0;   // tells two copies in one hand apart
};

using Cards = QList<Card>;

// Unknown names are skipped.
Cards cardsNamed(const QStringList &names);

// A wild card that is no card of the pack makes no rank wild, as a printed joker does.
Card wildCardNamed(const QString &name);

} // namespace rummy
