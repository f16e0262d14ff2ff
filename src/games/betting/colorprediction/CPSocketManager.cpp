/*
 * Runs a round on a wheel that idles until a result comes, spins to the winning segment and then
 * idles again. m_turning holds the one routine that writes m_angle, so the old one is stopped
 * before idle() or stopOn() takes over. reveal() sets the timing around it: spin, result, returned
 * chips, and the clean-up a second after finishRound().
 */
#include "games/betting/colorprediction/CPSocketManager.h"

#include "games/betting/colorprediction/Colors.h"

using namespace betting;

namespace colorprediction {

namespace {

constexpr double idleDegreesASecond = 24;
constexpr Seconds spinTime = 2s;

Game description()
{
    Game game{
        .event = "color_prediction",
        .placeBet = "api/ColorPrediction/place_bet",
        .getResult = "api/ColorPrediction/get_result",
        .timerRequest = TimerRequest::OnConnect,
        .opening = Opening::FirstTimer,
        .guard = Guard::OpenOrToast,
        .chipThrow = ChipThrow::WhenBooked,
        .pilesChips = true,
        .refusal = Refusal::Silent,
        .shortensByReply = true,
    };
    for (const QString &code : segments)
        game.spots.append({code});
    return game;
}

} // namespace

CPSocketManager::CPSocketManager(const Services &services) : Round(services, description())
{
    m_turning = idle();
}

Routine CPSocketManager::reveal(Status round)
{
    // For a result that is on no segment, the wheel idles on.
    const qsizetype segment = segments.indexOf(round.winning);
    if (segment >= 0) {
        m_turning.stop();
        m_turning = stopOn(segment);
    }
    // As long as the spin itself, so the result appears when the wheel stands still.
    co_await wait(spinTime);

    // For a winner on no segment the index is -1, and value() gives an empty string instead of
    // reading out of bounds.
    m_result = segments.value(segment);
    blink(round.winning);
    co_await wait(3s);

    // One result can pay on more than one segment, so every code is checked and not just the
    // winner.
    for (const QString &code : segments) {
        if (paysOnWheel(code, round.winning))
            returnChips(round, code, Others::Nobody);
    }
    co_await wait(1s);

    m_result = {};
    // Betting may have opened again during the reveal, and then no banner is due.
    m_waitingBanner = !isBettingOpen();
    m_turning.stop();
    m_turning = idle();
    finishRound();
    co_await wait(1s);

    m_chips.clear();
    getResult(round.id);
    updateData();
    clearStakes(round);
}

Routine CPSocketManager::idle()
{
    for (;;) {
        const Seconds passed = co_await nextFrame();
        // Scaled by the time passed, so the speed does not depend on the frame rate: 24 degrees a
        // second is a turn in 15 seconds.
        m_angle = std::fmod(angle() + idleDegreesASecond * passed.count(), 360);
    }
}

Routine CPSocketManager::stopOn(qsizetype segment)
{
    const double from = angle();
    // Turning clockwise by a full circle less the segment's own angle brings it to the top: of 13
    // segments, number 3 gives 1440 - 83.1 = 1356.9, shown as 276.9. As the start is below 360 and
    // the end at least 1107.7, the wheel always turns forward, by more than two turns.
    const double to = 4 * 360 - 360.0 * static_cast<double>(segment) / static_cast<double>(segments.size());
    // Only the shown angle is wrapped; wrapping the end before the lerp would lose the extra
    // turns.
    co_await tween(
        spinTime, [=, this](double t) { m_angle = std::fmod(std::lerp(from, to, t), 360); },
        QEasingCurve::OutCubic);
}

} // namespace colorprediction
