/*
 * Turns a short description into the rules of a betting round and stages its result. reveal()
 * starts the running light without waiting for it, so its own pauses have to outlast the run
 * before the winner blinks. Chips are returned before the stakes are cleared, and finishRound()
 * comes after all the resetting.
 */
#include "games/betting/runninglight/RunningLight.h"

using namespace betting;

namespace runninglight {

namespace {

constexpr int lights = 8;
constexpr int fullLaps = 3;

Game gameOf(const RunningLight::Description &description)
{
    Game game{
        .event = description.event,
        .placeBet = Endpoint("api/" + description.group + "/place_bet"),
        .getResult = Endpoint("api/" + description.group + "/get_result"),
        .timerArgument = "animal_roulette_timer", // for the cars too
        .opening = Opening::AfterCleanUp,
        .showsReconnect = true,
        .chipThrow = ChipThrow::WhenBooked,
        .refusal = Refusal::LowBalance,
        .crowd = {.period = 700ms},
        .refreshesAccount = true,
    };
    // The codes count up from "1" in the order of the totals, so that order decides which light
    // belongs to which spot.
    for (const QString &total : description.totals) {
        const QString code = QString::number(game.spots.size() + 1);
        game.spots.append({code, total});
        game.bots.spots.append(code);
        game.crowd.burst.append({code, 10});
    }
    return game;
}

} // namespace

RunningLight::RunningLight(const Services &services, const Description &description)
    : Round(services, gameOf(description))
{}

Routine RunningLight::reveal(Status round)
{
    const QString result = round.cards.value(0);
    highlightSequence(result);
    co_await wait(7s);

    blink(round.winning, 4);
    co_await wait(2s);

    getResult(round.id);
    returnChips(round, result, Others::AnyBot);
    clearStakes(round);
    co_await wait(2s);

    m_chips.clear();
    updateData();
    drawStripAtNextStatus();
    m_waitingBanner = true;
    m_currentIndex = -1;
    finishRound();
}

// Result "5" stops at index 4: 28 steps light 0 to 7 three times and then 0 to 3, and the last
// line lights 4. The longest run, to "8", ends after 4.1 seconds, within the 7 that reveal()
// waits.
Routine RunningLight::highlightSequence(QString result)
{
    co_await wait(1s);
    m_players.restCrowd();

    // A result that is no spot gets the full laps, and then no light.
    const int stop = spot(result) ? result.toInt() - 1 : -1;
    for (int step = 0; step < fullLaps * lights + std::max(stop, 0); ++step) {
        m_currentIndex = step % lights;
        co_await wait(100ms);
    }
    m_currentIndex = stop;
}

} // namespace runninglight
