/*
 * Splits a rummy hand into melds by searching over bit masks. Planner lists the valid melds of
 * three to five cards, then combines them by memoised recursion into the cheapest cover, in which
 * each loose card has a cost and each missing sequence a surcharge. arrange() turns the cheapest
 * plan into groups, and leastUseful() compares the plans of the hand with one card taken out.
 * penalty() scores finished groups and needs no plan.
 */
#include "rummy/Strategy.h"

#include <bit>

namespace practice {

using namespace rummy;

namespace {

using Mask = unsigned; // a bit for each card of the hand

struct Plan {
    int cost = 0;
    QList<Mask> melds;
};

class Planner
{
public:
    Planner(const Cards &cards, MeldRules rules) : m_cards(cards), m_best(1u << cards.size())
    {
        for (const Card &card : cards)
            m_looseCost.push_back(looseCost(card, rules.wildRank));

        // Any longer run splits into runs of three to five.
        for (Mask mask = 0; mask <= all(); ++mask) {
            const int size = std::popcount(mask);
            const Meld meld = size >= 3 && size <= 5 ? classify(cardsOf(mask), rules) : Meld::Invalid;
            if (meld != Meld::Invalid)
                m_melds.push_back(mask);
            if (isSequence(meld))
                m_sequences.push_back(mask);
            if (meld == Meld::PureSequence)
                m_pureSequences.push_back(mask);
        }
    }

    Mask all() const { return (1u << m_cards.size()) - 1; }

    Cards cardsOf(Mask mask) const
    {
        Cards cards;
        for (; mask; mask &= mask - 1)
            cards.append(m_cards[std::countr_zero(mask)]);
        return cards;
    }

    // Sets aside no sequence, one pure one, or a pure one and a second of either kind, and lets
    // cover() meld the rest. Each of the two that is lacking adds 40: loose cards costing 30
    // beside one sequence make 70, and lose to loose cards costing 60 beside two.
    Plan plan(Mask hand)
    {
        constexpr int perMissingSequence = 40;
        Plan best{std::numeric_limits<int>::max()};
        const auto consider = [&](const QList<Mask> &sequences, Mask rest) {
            const int cost = cover(rest).cost + perMissingSequence * (2 - static_cast<int>(sequences.size()));
            if (cost < best.cost)
                best = {cost, sequences + cover(rest).melds};
        };

        consider({}, hand);
        for (const Mask pure : m_pureSequences) {
            if (pure & ~hand)
                continue;
            consider({pure}, hand ^ pure);
            for (const Mask second : m_sequences) {
                if (!(second & ~(hand ^ pure)))
                    consider({pure, second}, hand ^ pure ^ second);
            }
        }
        return best;
    }

private:
    // A loose card is less of a burden the more cards it could one day meld with.
    int looseCost(const Card &card, int wildRank) const
    {
        if (card.isJoker(wildRank))
            return 1;
        // The card itself is at distance 0 in its own suit, so it is not its own partner.
        const auto partners = std::ranges::count_if(m_cards, [&](const Card &other) {
            const int distance = std::abs(other.rank - card.rank);
            return other.suit == card.suit ? distance == 1 || distance == 2 : distance == 0;
        });
        // A card of 10 points costs 12 + 3 - 0 = 15 without partners and 9 with two; further
        // partners change nothing.
        return 12 + points({card}, wildRank) / 3 - 3 * std::min(static_cast<int>(partners), 2);
    }

    // The cheapest way to cover these cards with melds of any kind.
    const Plan &cover(Mask mask)
    {
        // This reference must survive the recursion below. It does because m_best gets its full
        // size in the constructor and never grows.
        std::optional<Plan> &best = m_best[mask];
        if (best)
            return *best;
        if (!mask)
            return best.emplace();

        // The lowest card is either loose or in one meld, so only melds that hold it are tried,
        // and each recursive call has fewer cards.
        const int first = std::countr_zero(mask);
        best = cover(mask & (mask - 1));
        best->cost += m_looseCost[first];
        for (const Mask meld : m_melds) {
            if (!(meld >> first & 1) || (meld & ~mask))
                continue;
            if (const Plan &rest = cover(mask ^ meld); rest.cost < best->cost)
                best = {rest.cost, rest.melds + QList<Mask>{meld}};
        }
        return *best;
    }

    const Cards m_cards;
    std::vector<int> m_looseCost;
    std::vector<Mask> m_melds;
    std::vector<Mask> m_sequences;
    std::vector<Mask> m_pureSequences;
    std::vector<std::optional<Plan>> m_best;
};

} // namespace

QList<Cards> arrange(const Cards &cards, MeldRules rules)
{
    Planner planner(cards, rules);
    QList<Cards> groups;
    Mask loose = planner.all();
    for (const Mask meld : planner.plan(loose).melds) {
        groups.append(planner.cardsOf(meld));
        loose ^= meld;
    }
    if (loose)
        groups.append(planner.cardsOf(loose));
    for (Cards &group : groups)
        std::ranges::sort(group, {}, &Card::rank);
    return groups;
}

qsizetype leastUseful(const Cards &cards, MeldRules rules)
{
    Planner planner(cards, rules);
    QList<int> costWithout;
    for (qsizetype index = 0; index < cards.size(); ++index) {
        // A joker gets the highest cost, so it is picked only from a hand of nothing but jokers.
        // Among equals the first card is picked.
        costWithout.append(cards[index].isJoker(rules.wildRank)
                               ? std::numeric_limits<int>::max()
                               : planner.plan(planner.all() ^ 1u << index).cost);
    }
    return std::ranges::min_element(costWithout) - costWithout.begin();
}

int penalty(const QList<Cards> &groups, MeldRules rules)
{
    const bool meldsCount = evaluate(groups, rules).hasTwoSequences();
    int sum = 0;
    for (const Cards &group : groups) {
        const Meld meld = classify(group, rules);
        // A pure sequence is free and an invalid group pays, whatever else is there. Other melds
        // pay until there are two sequences: loose cards of 25 points and a set of 30 cost 55
        // before that, and 25 after.
        if (meld != Meld::PureSequence && (meld == Meld::Invalid || !meldsCount))
            sum += points(group, rules.wildRank);
    }
    return std::min(sum, fullCount);
}

} // namespace practice
