/*
 * Sets up a betting round with three spots and plays its ending. description() hands the shared
 * Round its settings, and placeBet() notes which round was bet on before passing the tap on.
 * reveal() then goes in timed steps from the cards to the lit winner, the returned chips and a
 * cleared table.
 */
#include "games/betting/dragontiger/DNTManager.h"

using namespace betting;

namespace dragontiger {

namespace {

const QString dragon = "0";
const QString tiger = "1";
const QString tie = "2";

Game description()
{
    return {
        .event = "dragon_tiger",
        .placeBet = {"api/DragonTiger/place_bet", Endpoint::Server::Socket},
        .getResult = "api/DragonTiger/get_result",
        .spots = {{dragon, "dragon_bet"}, {tiger, "tiger_bet"}, {tie, "tie_bet"}},
        .opening = Opening::ForGood,
        .guard = Guard::Status,
        .labelsWhileClosed = true,
        .liveStrip = true,
        .faces = Faces::FromPool,
        .bots = {.spots = {dragon, dragon, tie, tie, tiger}, .lastSeat = 3},
        .crowd = {.burst = {{dragon, 10}, {tie, 10}, {tiger, 10}}, .period = 1s, .sound = AudioSource::Bet},
        .music = Clip::Music4,
        .ownToast = true,
    };
}

} // namespace

DNTManager::DNTManager(const Services &services) : Round(services, description()) {}

void DNTManager::placeBet(const QString &code)
{
    // The id changes only for a tap with betting open and a chip chosen, so a tap after closing
    // leaves the last bet's round in place. The base gets the tap either way.
    if (status().isOpen() && betAmount() > 0)
        m_gameId = status().id;
    Round::placeBet(code);
}

void DNTManager::showHistoryPrediction()
{
    m_history.show(status().lastWinning, {dragon, tie, tiger});
}

// The status is taken by value, so the coroutine keeps this round's data through its waits even if
// status() moves on meanwhile.
Routine DNTManager::reveal(Status round)
{
    // Whatever is neither dragon nor tiger counts as a tie, an empty code included, so the steps
    // below have one of the three spots to light and to pay from.
    const QString side = round.winning == dragon || round.winning == tiger ? round.winning : tie;
    m_cards.turnUp(round.cards, 1s);
    if (!round.cards.isEmpty())
        audio().play(AudioSource::Game, Clip::Patti);
    co_await wait(1s);

    m_players.restCrowd();
    showWinner(side);
    co_await wait(4s);

    m_winner = {};
    // Undoes the light(side, true) of showWinner(), and must name the same side or the spot stays
    // lit.
    light(side, false);
    returnChips(round, side, Others::AnyBotButFirst);
    getResult(round.id);
    updateData();
    clearStakes(round);
    co_await wait(2s);

    // The chips get the 2 s above to travel before they are removed.
    m_chips.clear();
    m_cards.turnDown(1s);
    finishRound();
    co_await wait(1s);

    m_waitingBanner = true;
}

void DNTManager::showWinner(const QString &side)
{
    m_winner = side;
    light(side, true);
    // A tie is lit like the others but has no clip of its own.
    if (side != tie)
        audio().play(AudioSource::Game, side == dragon ? Clip::Dragon : Clip::Tiger);
}

} // namespace dragontiger
