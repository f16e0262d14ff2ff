/*
 * Turns a set of cards by moving one number between 0, face down, and 1, face up; a new turn stops
 * the one under way.
 */
#include "games/betting/CardSlots.h"

namespace betting {

void CardSlots::turnUp(const QStringList &names, Seconds delay)
{
    m_turning.stop();
    m_names = names;
    if (!names.isEmpty())
        m_turning = turnTo(1, delay);
}

void CardSlots::turnDown(Seconds delay)
{
    m_turning.stop();
    if (turn() > 0)
        m_turning = turnTo(0, delay);
}

Routine CardSlots::turnTo(double side, Seconds delay)
{
    constexpr double edgeOn = 0.5;
    const auto between = [this](double from, double to) {
        return [=, this](double part) { m_turn = std::lerp(from, to, part); };
    };
    // The first half lasts as long as the delay, so the cards stand edge on when it ends.
    if (delay > 0s)
        co_await tween(delay, between(turn(), edgeOn), QEasingCurve::InQuad);
    co_await tween(250ms, between(edgeOn, side), QEasingCurve::OutQuad);
    if (side == 0)
        m_names = {};
}

} // namespace betting
