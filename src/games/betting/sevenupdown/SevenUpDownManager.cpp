/*
 * Describes a two-dice betting game to the shared Round and stages its result. reveal() turns the
 * sum into one of three areas, starts the dice animation alongside itself, and then lights the
 * area, returns the chips and resets the table in timed steps. A result that is no possible sum
 * becomes 0, which shows no throw and names no area.
 */
#include "games/betting/sevenupdown/SevenUpDownManager.h"

using namespace betting;

namespace sevenupdown {

namespace {

const QString down = "0";
const QString up = "1";
const QString seven = "2";

Game description()
{
    return {
        .event = "seven_up_down",
        .placeBet = "api/SevenUp/place_bet",
        .getResult = "api/SevenUp/get_result",
        .spots = {{down, "down_bet"}, {up, "up_bet"}, {seven, "tie_bet"}},
        .timerRequest = TimerRequest::Never,
        .showsReconnect = true,
        .chipThrow = ChipThrow::WhenBooked,
        .stakesAtTap = true,
        .refusal = Refusal::LowBalance,
        .labelsWhileClosed = true,
        .liveStrip = true,
        .bots = {.spots = {down, down, up, seven, seven}, .lastSeat = 3},
        .crowd = {.burst = {{down, 10}, {up, 10}, {seven, 10}}, .period = 700ms},
    };
}

// 0 unless two dice can show it.
int sumOf(const Status &round)
{
    const int sum = parseInteger(round.cards.value(0)).value_or(0);
    return sum >= 2 && sum <= 12 ? sum : 0;
}

QString areaOf(int sum)
{
    return sum == 0 ? QString() : sum < 7 ? down : sum > 7 ? up : seven;
}

} // namespace

SevenUpDownManager::SevenUpDownManager(const Services &services) : Round(services, description()) {}

Routine SevenUpDownManager::reveal(Status round)
{
    const QString area = areaOf(sumOf(round));
    animateDice(sumOf(round));
    co_await wait(1s);

    m_players.restCrowd();
    co_await wait(3s);

    getResult(round.id);
    light(area, true);
    co_await wait(4s);

    light(area, false);
    m_waitingBanner = true;
    returnChips(round, area, Others::AnyBotButFirst);
    co_await wait(2s);

    m_chips.clear();
    updateData();
    clearStakes(round);
    finishRound();
}

Routine SevenUpDownManager::animateDice(int sum)
{
    m_sum = 0;
    m_jarOut = true;
    co_await wait(100ms);
    m_shaking = true;
    co_await wait(1800ms);
    m_shaking = false;
    m_sum = sum;
    co_await wait(1s);
    m_jarOut = false;
}

} // namespace sevenupdown
