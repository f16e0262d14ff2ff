/*
 * Keeps timers in a map sorted by due time and then id, and frame calls in one sorted by id, both
 * numbered by one counter. A subclass supplies the time and runs what is due; ManualClock does so
 * in advance, and makes its frames out of ordinary timers.
 */
#include "platform/Clock.h"

Subscription Clock::after(Seconds delay, std::function<void()> call)
{
    // Delays can come from a server: NaN and negative ones are due now, absurd ones must not overflow.
    constexpr Seconds longest = 24h * 365;
    const Seconds bounded = delay.count() > 0 ? std::min(delay, longest) : 0s;
    const std::pair key{ticks() + std::chrono::round<Ticks>(bounded), m_nextId++};
    m_timers.emplace(key, std::move(call));
    timerAdded();
    return Subscription([this, key] { m_timers.extract(key); });
}

Subscription Clock::nextFrame(std::function<void()> call)
{
    const quint64 id = m_nextId++;
    m_frameCalls.emplace(id, std::move(call));
    frameWanted();
    return Subscription([this, id] { m_frameCalls.extract(id); });
}

std::optional<Clock::Ticks> Clock::nextDue() const
{
    if (m_timers.empty())
        return std::nullopt;
    return m_timers.begin()->first.first;
}

void Clock::runNextTimer()
{
    // Taken out of the map before it runs, so the call may add or cancel timers freely. There must
    // be a timer.
    m_timers.extract(m_timers.begin()).mapped()();
}

void Clock::runFrame()
{
    // Calls asked for during this frame belong to the next one.
    const quint64 firstOfNextFrame = m_nextId;
    while (wantsFrame() && m_frameCalls.begin()->first < firstOfNextFrame)
        m_frameCalls.extract(m_frameCalls.begin()).mapped()();
}

QDateTime ManualClock::wallTime() const
{
    return QDateTime({2025, 1, 15}, {12, 0}).addMSecs(m_now / 1ms);
}

void ManualClock::advance(Seconds duration)
{
    const Ticks end = m_now + std::chrono::round<Ticks>(duration);
    // Looked up afresh each time, because a call may add a timer that is due before `end`.
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        m_now = *due;
        runNextTimer();
    }
    m_now = end;
}

void ManualClock::frameWanted()
{
    if (std::exchange(m_frameDue, true))
        return;
    m_frame = after(1.0s / 60, [this] {
        // Cleared first, so that a call made during the frame can ask for the next one.
        m_frameDue = false;
        runFrame();
    });
}
