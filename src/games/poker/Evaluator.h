#pragma once

#include <QStringList>

#include <optional>
#include <span>

namespace poker {

// The numbers travel with every move as `rule`. Lower is better.
enum class Rank {
    Invalid,
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfKind,
    TwoPair,
    Pair,
    HighCard,
};

struct Card {
    // A deck has four, but any two letters name a suit, so that a hand of seven could hold seven.
    static constexpr int suits = 8;

    quint8 value = 0; // 2 to 14, the ace
    quint8 suit = 0;  // below `suits`
};

// What the player is told about their hand, and what the server is.
struct Evaluation {
    Rank rank = Rank::Invalid;
    int value = 0; // the sum over all cards; 0 before the first middle cards

    bool operator==(const Evaluation &) const = default;
};

// The rank of the best five cards, or of all if there are fewer.
Rank rankOf(std::span<const Card> cards);

// From the server's card names ("RS_10", "bpa"). Nothing if one of them is no card.
std::optional<Evaluation> evaluateCards(const QStringList &names);

QString labelOf(Rank rank);

} // namespace poker
