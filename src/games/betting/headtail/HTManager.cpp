/*
 * Runs a coin toss round with two spots. reveal() starts the toss, lets it play during its own
 * waits, and then asks for the result, returns the chips and clears the table. The history strip
 * is redrawn last, after the coin has landed.
 */
#include "games/betting/headtail/HTManager.h"

using namespace betting;

namespace headtail {

namespace {

const QString head = "0";
const QString tail = "1";

Game description()
{
    return {
        .event = "head_tail",
        .placeBet = "api/HeadTail/place_bet",
        .getResult = "api/HeadTail/get_result",
        .spots = {{head, "tiger_bet"}, {tail, "tie_bet"}},
        .faces = Faces::FromPool,
        .bots = {.spots = {head, head, head, head, tail, tail, tail}},
        .crowd = {.burst = {{head, 15}, {tail, 15}}, .period = 1s, .sound = AudioSource::Bet},
        .music = Clip::Music4,
    };
}

} // namespace

HTManager::HTManager(const Services &services) : Round(services, description()) {}

QString HTManager::stripMark(const QString &winning) const
{
    // The strip knows two marks, so any code but head's counts as tail here.
    return winning == head ? head : tail;
}

Routine HTManager::reveal(Status round)
{
    // Not awaited: the 3 s toss runs beside the 1 s and 4 s waits below and is over before the
    // result is requested. Lengthening the toss means lengthening those waits too.
    tossCoin(round.winning);
    co_await wait(1s);

    m_players.restCrowd();
    co_await wait(4s);

    getResult(round.id);
    updateData();
    returnChips(round, head, Others::AnyBot);
    returnChips(round, tail, Others::AnyBot);
    m_waitingBanner = true;
    clearStakes(round);
    co_await wait(2s);

    m_chips.clear();
    drawStrip(status().lastWinning);
    finishRound();
}

Routine HTManager::tossCoin(QString winning)
{
    m_toss = 0;
    // The face is set before the coin moves. A code without a spot leaves it empty, though the
    // toss still plays.
    m_face = spot(winning) ? winning : QString();
    co_await tween(3s, [this](double part) { m_toss = part; });
    blink(winning);
}

} // namespace headtail
