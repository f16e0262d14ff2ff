/*
 * Builds shuffled packs and turns a hand into a Strength, a list of numbers that compares like the
 * hand itself. Shape gathers what both games need to know about the cards; teenPattiStrength() and
 * pokerStrength() then pick the kind, and as() puts it in front of the values. Two hands are
 * therefore compared by kind first and by their cards after that.
 */
#include "core/Cards.h"

namespace practice {

namespace {

// The order matters: cardValue() is the index plus 2, so 10 gives 10 and an ace 14.
const QStringList ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

struct Shape {
    explicit Shape(const QStringList &cards)
    {
        std::map<int, int> copies;
        for (const QString &card : cards)
            ++copies[cardValue(card)];
        for (const auto &[value, count] : copies)
            values.push_back(value);
        // Copies weigh more than height: 5, 5, K becomes 5, 13, so that the pair is compared
        // before the odd card.
        std::ranges::sort(values, std::greater(), [&](int value) { return std::pair(copies[value], value); });

        const auto size = cards.size();
        const bool allDiffer = std::ssize(values) == size;
        mostCopies = copies[values.front()];
        // The first two characters of a card are its suit.
        suited = std::ranges::all_of(cards,
                                     [&](const QString &card) { return card.startsWith(cards[0].left(2)); });
        // With no value repeated, an ace followed by the hand's size leaves just one choice for
        // the rest: 14, 3, 2 for three cards or 14, 5, 4, 3, 2 for five.
        lowRun = allDiffer && values[0] == 14 && values[1] == size;
        run = lowRun || (allDiffer && values.front() - values.back() == size - 1);
    }

    Strength as(auto kind) const
    {
        Strength strength = values;
        strength.insert(strength.begin(), static_cast<int>(kind));
        return strength;
    }

    std::vector<int> values; // each once: the most frequent first, then the highest
    int mostCopies = 0;
    bool suited = false;
    bool run = false;
    bool lowRun = false; // ace, 2, 3 and so on
};

} // namespace

QStringList shuffledDeck(Random &random)
{
    QStringList deck;
    for (const char *suit : {"RP", "BL", "RS", "BP"}) {
        for (const QString &rank : ranks)
            deck.append(suit + rank);
    }
    random.shuffle(deck);
    return deck;
}

int cardValue(const QString &card)
{
    return static_cast<int>(ranks.indexOf(card.mid(2))) + 2;
}

Strength teenPattiStrength(const QStringList &cards)
{
    using enum ThreeCards;
    const Shape shape(cards);
    // The kinds are tried from the strongest down, so a suited run is not taken for a mere colour.
    if (shape.mostCopies == 3)
        return shape.as(Trail);
    if (shape.run) // ace, 2, 3 comes second only to ace, king, queen
        return shape.as(shape.suited ? PureSequence : Sequence);
    return shape.as(shape.suited ? Colour : shape.mostCopies == 2 ? Pair : HighCard);
}

Strength pokerStrength(const QStringList &cards)
{
    // Leaves out one card at a time and keeps the best, calling itself until five remain. The
    // empty Strength it starts from is lower than that of a real hand.
    if (cards.size() > 5) {
        Strength best;
        for (qsizetype left = 0; left < cards.size(); ++left)
            best = std::max(best, pokerStrength(cards.first(left) + cards.sliced(left + 1)));
        return best;
    }

    using enum FiveCards;
    Shape shape(cards);
    // Runs and flushes take five cards; a shorter hand is rated by its pairs and high cards alone.
    const bool whole = cards.size() == 5;
    const auto pairedCards = cards.size() - std::ssize(shape.values);
    // The ace counts as 1 here, so that 2 to 6 beats this straight.
    if (whole && shape.lowRun)
        shape.values = {5, 4, 3, 2, 1};
    if (whole && shape.run)
        return shape.as(shape.suited ? StraightFlush : Straight);
    if (whole && shape.suited)
        return shape.as(Flush);
    // For five cards, K, K, K, 5, 5 has two values and so 3 paired cards, a full house; K, K, K,
    // 5, 2 has 2. Likewise K, K, 5, 5, 2 has 2 and a single pair has 1.
    switch (shape.mostCopies) {
    case 4:
        return shape.as(Four);
    case 3:
        return shape.as(pairedCards == 3 ? FullHouse : Three);
    case 2:
        return shape.as(pairedCards == 2 ? TwoPair : Pair);
    default:
        return shape.as(HighCard);
    }
}

} // namespace practice
