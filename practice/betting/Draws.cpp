#include "betting/Draws.h"

#include "core/Cards.h"

namespace practice {

namespace {

// 1 for an ace, 13 for a king.
int rankOf(const QString &card)
{
    return cardValue(card) == 14 ? 1 : cardValue(card);
}

Outcome single(int winning, const QStringList &cards, double pays)
{
    return {QString::number(winning), cards, {{QString::number(winning), pays}}};
}

// By kind, a little under the true odds of 1.34, 5.9, 20.2, 30.7, 460 and 425.
constexpr std::array kindPays{1.3, 5.5, 19.0, 29.0, 430.0, 400.0};

// 0 for a high card, up to 5 for a set.
int kindOf(const QStringList &hand)
{
    return teenPattiStrength(hand).front();
}

int pointsOf(const QStringList &hand)
{
    int points = 0;
    for (const QString &card : hand)
        points += std::min(rankOf(card), 10);
    return points % 10;
}

} // namespace

Outcome drawAndarBahar(Random &random)
{
    QStringList pack = shuffledDeck(random);
    const QString joker = pack.takeFirst();
    QStringList dealt;
    do
        dealt.append(pack.takeFirst());
    while (rankOf(dealt.last()) != rankOf(joker));

    // Andar gets the first card, and so wins a little more often.
    Outcome outcome = dealt.size() % 2 == 1 ? single(0, dealt, 1.9) : single(1, dealt, 2);
    outcome.shown = {{"main_card", joker}};
    return outcome;
}

// Two cards a side, the player's first. A tie gives the stakes on both sides back.
Outcome drawBaccarat(Random &random)
{
    const QStringList cards = shuffledDeck(random).first(4);
    const int lead = pointsOf(cards.first(2)) - pointsOf(cards.last(2));
    Outcome outcome = lead == 0 ? Outcome{"2", cards, {{"2", 9}, {"0", 1}, {"1", 1}}}
                                : single(lead > 0 ? 0 : 1, cards, 1.95);
    const bool playerPair = rankOf(cards[0]) == rankOf(cards[1]);
    const bool bankerPair = rankOf(cards[2]) == rankOf(cards[3]);
    outcome.pays["3"] = playerPair ? 16 : 0;
    outcome.pays["4"] = bankerPair ? 16 : 0;
    outcome.revealed = {{"player_pair", playerPair ? "1" : "0"}, {"banker_pair", bankerPair ? "1" : "0"}};
    return outcome;
}

Outcome drawDragonTiger(Random &random)
{
    const QStringList cards = shuffledDeck(random).first(2);
    const int lead = rankOf(cards[0]) - rankOf(cards[1]);
    return lead == 0 ? single(2, cards, 16) : single(lead > 0 ? 0 : 1, cards, 2);
}

Outcome drawHeadTail(Random &random)
{
    return single(random.range(0, 2), {}, 1.95);
}

Outcome drawJackpot(Random &random)
{
    const QStringList hand = shuffledDeck(random).first(3);
    const int kind = kindOf(hand);
    return single(kind + 1, hand, kindPays[kind]);
}

// The colour that two of the three cards have wins.
Outcome drawRedBlack(Random &random)
{
    const QStringList hand = shuffledDeck(random).first(3);
    const auto reds = std::ranges::count_if(hand, [](const QString &card) { return card.startsWith('R'); });
    Outcome outcome = single(reds >= 2 ? 1 : 2, hand, 1.95);
    const int kind = kindOf(hand);
    if (kind > 0)
        outcome.pays[QString::number(kind + 2)] = kindPays[kind];
    outcome.revealed = {{"winning_rule", QString::number(kind)}};
    return outcome;
}

Outcome drawSevenUpDown(Random &random)
{
    const int sum = random.range(1, 7) + random.range(1, 7);
    const QStringList cards{QString::number(sum)};
    return sum == 7 ? single(2, cards, 5.7) : single(sum < 7 ? 0 : 1, cards, 2.3);
}

} // namespace practice
