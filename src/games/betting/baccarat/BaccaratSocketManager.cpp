/*
 * Describes baccarat's spots and endpoints to the shared Round and plays out the end of a round.
 * reveal() is a timeline of about 7.3 seconds: cards, blinking winners, returned chips, then the
 * clean-up, with finishRound() last.
 */
#include "games/betting/baccarat/BaccaratSocketManager.h"

using namespace betting;

namespace baccarat {

namespace {

const QString player = "0";
const QString banker = "1";
const QString tie = "2";
const QString playerPair = "3";
const QString bankerPair = "4";

Game description()
{
    return {
        .event = "baccarat",
        .placeBet = "api/Baccarat/place_bet",
        .getResult = "api/baccarat/get_result",
        .spots = {{player}, {banker}, {tie}, {playerPair}, {bankerPair}},
        .timerRequest = TimerRequest::OnConnect,
        .opening = Opening::FirstTimer,
        .guard = Guard::OpenOrToast,
        .chipThrow = ChipThrow::WhenBooked,
        .refusal = Refusal::Silent,
        .liveStrip = true,
        .bots = {.spots = {player, banker, tie, playerPair, bankerPair}},
    };
}

} // namespace

BaccaratSocketManager::BaccaratSocketManager(const Services &services) : Round(services, description()) {}

// The status is taken by value, as the coroutine still needs it after its caller has gone on.
Routine BaccaratSocketManager::reveal(Status round)
{
    co_await wait(1s);

    m_cards.turnUp(round.cards, 300ms);
    // Matches the time given to turnUp(), so that no spot blinks before the cards' time is up.
    co_await wait(300ms);

    blink(round.winning);
    co_await wait(4s);

    getResult(round.id);
    returnChips(round, round.winning, Others::Nobody);
    co_await wait(2s);

    // Left until now so that the returning chips have two seconds on screen.
    m_chips.clear();
    updateData();
    clearStakes(round);
    m_cards.turnDown();
    finishRound();
}

} // namespace baccarat
