/*
 * Judges groups of cards and turns the verdicts into bar texts, points, counts and the server's
 * JSON. classify() is the one place that decides what a group is; label(), evaluate() and
 * groupJson() call it with the same rules, so they cannot disagree about a group.
 */
#include "games/rummy/hand/Melds.h"

#include "platform/Json.h"

#include <QJsonArray>
#include <QJsonObject>

#include <bit>

namespace rummy {

namespace {

constexpr int ace = 1;
constexpr int highAce = 14;
constexpr int aceHighFromInPureRun = 7;

// Which ranks and suits some cards have, a bit for each.
struct Spread {
    void add(const Card &card)
    {
        ++cards;
        ranks |= 1u << card.rank;
        suits |= 1u << static_cast<int>(card.suit);
    }

    // A repeated rank sets no new bit, so the bit count falls short of the cards. Without any card
    // no suit bit is set and the answer is false, which makes a group of jokers alone invalid.
    bool couldBeRun() const { return std::has_single_bit(suits) && std::popcount(ranks) == cards; }
    bool couldBeSet() const { return std::has_single_bit(ranks) && std::popcount(suits) == cards; }

    // The ranks missing between the lowest and the highest.
    int gaps(int aceHighFrom) const
    {
        // Needs at least one card. Ace, queen and king move the ace from bit 1 to bit 14, giving
        // 15 - 12 - 3 = 0 gaps; ace, 2 and 3 leave it low, giving 4 - 1 - 3 = 0.
        unsigned run = ranks;
        if ((run & 1u << ace) && run >> aceHighFrom)
            run ^= 1u << ace | 1u << highAce;
        return static_cast<int>(std::bit_width(run)) - std::countr_zero(run) - cards;
    }

    int cards = 0;
    unsigned ranks = 0;
    unsigned suits = 0;
};

} // namespace

Meld classify(const Cards &group, MeldRules rules)
{
    if (group.size() < 3)
        return Meld::Invalid;

    Spread atFaceValue;
    Spread naturals;
    for (const Card &card : group) {
        atFaceValue.add(card);
        if (!card.isJoker(rules.wildRank))
            naturals.add(card);
    }
    const int jokers = atFaceValue.cards - naturals.cards;

    if (naturals.couldBeRun()) {
        // Jokers count at face value first, so 4, 5 and 6 of one suit are pure even when 5 is the
        // wild rank.
        if (atFaceValue.couldBeRun() && atFaceValue.gaps(aceHighFromInPureRun) == 0)
            return Meld::PureSequence;
        // A 4 and a 7 of one suit have two gaps, which two jokers fill. Spare jokers do no harm.
        // Runs come before sets, so a king with two jokers of other suits is a sequence.
        if (jokers > 0 && naturals.gaps(rules.aceHighFrom) <= jokers)
            return Meld::ImpureSequence;
    }
    if (naturals.couldBeSet() && jokers <= 1)
        return jokers == 0 ? Meld::PureSet : Meld::ImpureSet;
    return Meld::Invalid;
}

bool isSequence(Meld meld)
{
    return meld == Meld::PureSequence || meld == Meld::ImpureSequence;
}

int points(const Cards &cards, int wildRank)
{
    int sum = 0;
    for (const Card &card : cards) {
        // Jokers cost nothing, aces and ranks above 10 cost 10: an ace, a 7 and a king make 27.
        if (!card.isJoker(wildRank))
            sum += card.rank == ace ? 10 : std::min(card.rank, 10);
    }
    return sum;
}

QString label(const Cards &group, MeldRules rules)
{
    switch (classify(group, rules)) {
    case Meld::PureSequence:
        return "Pure Sequence (0)";
    case Meld::ImpureSequence:
        return "Impure Sequence (0)";
    case Meld::PureSet:
        return "Pure Set (0)";
    case Meld::ImpureSet:
        return "Impure Set (0)";
    case Meld::Invalid:
        break;
    }
    return QString("Invalid (%1)").arg(points(group, rules.wildRank));
}

Evaluation evaluate(const QList<Cards> &groups, MeldRules rules)
{
    Evaluation result;
    for (const Cards &group : groups) {
        const Meld meld = classify(group, rules);
        ++result.groups;
        if (meld == Meld::Invalid)
            continue;
        ++result.validGroups;
        // Counts valid groups only, so 13 melded cards and one loose card still meld a full hand.
        result.meldedCards += static_cast<int>(group.size());
        result.pureSequences += meld == Meld::PureSequence;
        result.impureSequences += meld == Meld::ImpureSequence;
    }
    return result;
}

int groupCode(Meld meld)
{
    return meld == Meld::Invalid ? 0 : isSequence(meld) ? 5 : 6;
}

QString groupJson(const QList<Cards> &groups, MeldRules rules)
{
    QJsonArray json;
    for (const Cards &group : groups) {
        QJsonArray names;
        for (const Card &card : group)
            names.append(card.wireName());
        // Invalid groups are sent too, with code "0", so the server gets every card of the hand.
        const QString code = QString::number(groupCode(classify(group, rules)));
        json.append(QJsonObject{{"card_group", code}, {"cards", names}});
    }
    return toJsonText(json);
}

} // namespace rummy
