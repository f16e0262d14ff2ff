/*
 * Ranks a poker hand with bit arithmetic on sets of card values, and reads the server's card names
 * into cards. evaluateCards parses the names, numbers the suits and passes the cards to rankOf,
 * which tests from the best rank down, so that the first match is the answer.
 */
#include "games/poker/Evaluator.h"

#include "platform/Log.h"

#include <array>
#include <bit>

namespace poker {

namespace {

// A set of card values: bit v stands for the value v.
using Values = unsigned;

constexpr int ace = 14;
constexpr Values tenToAce = 0b11111U << 10;

bool hasStraight(Values values)
{
    // For A 2 3 4 5 the bits 14, 2, 3, 4 and 5 are set. Bit 14 moves down to bit 0 and up to bit
    // 1, so that bits 1 to 5 stand in a row.
    values |= values >> ace << 1; // the ace also stands below the two
    // Bit v survives only if the four bits above it are set as well, so anything left is the low
    // end of a straight.
    return (values & values >> 1 & values >> 2 & values >> 3 & values >> 4) != 0;
}

bool hasSeveral(Values values)
{
    // Subtracting one and masking clears the lowest bit; something remains only if there were at
    // least two. For 0 the result is 0.
    return (values & (values - 1)) != 0;
}

std::optional<quint8> cardValue(const QString &rankName)
{
    static const QStringList names{"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    const qsizetype index = names.indexOf(rankName);
    // The index of "2" is 0, hence the offset: "a" at index 12 becomes 14.
    return index < 0 ? std::nullopt : std::optional(static_cast<quint8>(index + 2));
}

} // namespace

Rank rankOf(std::span<const Card> cards)
{
    std::array<Values, Card::suits> bySuit{};
    Values once = 0, twice = 0, thrice = 0, fourTimes = 0;
    for (const Card card : cards) {
        const Values value = 1U << card.value;
        bySuit[card.suit] |= value;
        // The order runs from four down to one, so that a card lifts its value by a single step.
        // On the third 7, `thrice` gains bit 7, but `fourTimes` was tested before that and does
        // not. A value in `thrice` remains in `twice`.
        fourTimes |= thrice & value;
        thrice |= twice & value;
        twice |= once & value;
        once |= value;
    }

    Values flush = 0;
    for (const Values suited : bySuit)
        flush = std::popcount(suited) >= 5 ? suited : flush;

    // Only the values of the flush suit are tested, so a straight that needs a card of another
    // suit does not count here. Without a flush the set is 0 and holds no straight.
    if (hasStraight(flush))
        return (flush & tenToAce) == tenToAce ? Rank::RoyalFlush : Rank::StraightFlush;
    if (fourTimes)
        return Rank::FourOfAKind;
    // The value of the three is also in `twice`, so a second value there is the pair: 7 7 7 K K
    // gives 7 and K. Two threes pass as well.
    if (thrice && hasSeveral(twice))
        return Rank::FullHouse;
    if (flush)
        return Rank::Flush;
    if (hasStraight(once))
        return Rank::Straight;
    if (thrice)
        return Rank::ThreeOfKind;
    if (hasSeveral(twice))
        return Rank::TwoPair;
    return twice ? Rank::Pair : Rank::HighCard;
}

std::optional<Evaluation> evaluateCards(const QStringList &names)
{
    // Servers are free to choose their two-letter suit codes, so they are numbered as they turn up.
    QStringList suitCodes;
    QList<Card> cards;
    int sum = 0;
    for (const QString &sent : names) {
        // "RS_10" becomes "rs10": two letters of suit, then the rank.
        const QString name = sent.toLower().remove('_');
        const auto value = cardValue(name.mid(2));
        if (!value) {
            Log::check("Invalid card rank: " + name.mid(2));
            return {};
        }
        if (!suitCodes.contains(name.left(2)))
            suitCodes.append(name.left(2));
        // rankOf uses the suit as an index into an array of Card::suits entries, so a further suit
        // must not get through.
        if (suitCodes.size() > Card::suits)
            return {};
        cards.append({*value, static_cast<quint8>(suitCodes.indexOf(name.left(2)))});
        sum += *value;
    }
    return Evaluation{rankOf({cards.constData(), std::size_t(cards.size())}), cards.size() == 2 ? 0 : sum};
}

QString labelOf(Rank rank)
{
    // The number of the rank is the index, so the order must follow the Rank enumeration.
    static const QStringList labels{"",           "ROYAL FLUSH", "STRAIGHT FLUSH", "FOUR OF A KIND",
                                    "FULL HOUSE", "FLUSH",       "STRAIGHT",       "THREE OF KIND",
                                    "TWO PAIR",   "PAIR",        "HIGH CARD"};
    return labels[static_cast<int>(rank)];
}

} // namespace poker
