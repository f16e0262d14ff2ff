/*
 * Passes the server's delayed calls and frame calls to the clock shared with the client, each
 * wrapped in charge() so that its running time is added to the busy total.
 */
#include "core/ServerClock.h"

namespace practice {

Subscription ServerClock::after(Seconds delay, std::function<void()> call)
{
    return m_shared.after(delay, [this, call = std::move(call)] { charge(call); });
}

Subscription ServerClock::nextFrame(std::function<void()> call)
{
    return m_shared.nextFrame([this, call = std::move(call)] { charge(call); });
}

ServerClock::Charge::Charge(ServerClock &clock) : m_clock(clock), m_outermost(!clock.m_charging)
{
    // The outer charge already times this work, so counting it here would count it twice.
    if (!m_outermost)
        return;
    m_clock.m_charging = true;
    m_timer.start();
}

ServerClock::Charge::~Charge()
{
    if (!m_outermost)
        return;
    m_clock.m_busy += m_timer.nsecsElapsed();
    m_clock.m_charging = false;
}

} // namespace practice
