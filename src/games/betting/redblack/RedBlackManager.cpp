/*
 * Runs a round with seven spots, two for the winning side and five for the kind of hand, so one
 * deal can win on both. The side comes from the status's winning code and the hand from its
 * winning rule. reveal() turns the cards, blinks both spots, returns chips and clears the table
 * before it asks for the result.
 */
#include "games/betting/redblack/RedBlackManager.h"

using namespace betting;

namespace redblack {

namespace {

const QString red = "1";
const QString black = "2";
const QString pair = "3";
const QString color = "4";
const QString sequence = "5";
const QString pureSequence = "6";
const QString set = "7";

Game description()
{
    return {
        .event = "red_black",
        .placeBet = "api/RedBlack/place_bet",
        .getResult = "api/RedBlack/get_result",
        .spots = {{red, "red_amount"},
                  {black, "black_amount"},
                  {pair, "pair_amount"},
                  {color, "color_amount"},
                  {sequence, "sequence_amount"},
                  {pureSequence, "pure_sequence_amount"},
                  {set, "set_amount"}},
        .showsReconnect = true,
        .chipThrow = ChipThrow::WhenBooked,
        .refusal = Refusal::LowBalance,
        .bots = {.spots = {red, black, pair, color, sequence, pureSequence, set}},
        .crowd = {.burst = {{black, 10},
                            {red, 10},
                            {pair, 10},
                            {color, 10},
                            {sequence, 10},
                            {pureSequence, 10},
                            {set, 2}},
                  .period = 100ms,
                  .betweenChips = 30ms},
        .refreshesAccount = true,
    };
}

QString colourSpot(const QString &winning)
{
    // A code that is neither red nor black gives an empty string, both for the blink and for the
    // mark on the history strip.
    return winning == red || winning == black ? winning : QString();
}

QString handSpot(int winningRule)
{
    // The rule is an index into this list, not a spot code: rule 1 is the pair, spot "3", and rule
    // 5 the set, spot "7". Rule 0 gives the empty first entry, and value() returns an empty string
    // for a number outside the list. The order of the list must therefore stay as it is.
    return QStringList{"", pair, color, sequence, pureSequence, set}.value(winningRule);
}

} // namespace

RedBlackManager::RedBlackManager(const Services &services) : Round(services, description()) {}

QString RedBlackManager::stripMark(const QString &winning) const
{
    return colourSpot(winning);
}

Routine RedBlackManager::reveal(Status round)
{
    m_players.restCrowd();
    m_cards.turnUp(round.cards, 300ms);
    co_await wait(300ms);

    blink(colourSpot(round.winning));
    // The rule is read from the round's own data. With winning "2" and rule 3, black and the
    // sequence both blink.
    blink(handSpot(round.round.integer("winning_rule")));
    co_await wait(1700ms);

    // Goes over all seven spots, not just the two that blinked.
    for (const SpotKeys &spot : game().spots)
        returnChips(round, spot.code, Others::AnyBot);
    m_waitingBanner = true;
    clearStakes(round);
    co_await wait(2s);

    m_chips.clear();
    m_cards.turnDown();
    // Comes 4 s into the reveal (0.3, 1.7 and 2 s), when the chips are off the table, so the new
    // balance does not give the outcome away early.
    getResult(round.id);
    updateData();
    finishRound();
}

} // namespace redblack
