#pragma once

#include "platform/Subscription.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <memory>

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// The one source of time: every wait, repeating call, tween and physics step runs on it.
// It must outlive its subscriptions.
class Clock
{
public:
    Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)
    virtual ~Clock() = default;

    // Time since the clock was made.
    Seconds now() const { return ticks(); }
    virtual QDateTime wallTime() const = 0;

    // Calls due at the same moment run in the order they were asked for. Never calls back at once.
    virtual Subscription after(Seconds delay, std::function<void()> call);
    virtual Subscription nextFrame(std::function<void()> call);

    std::size_t pendingCalls() const { return m_timers.size() + m_frameCalls.size(); }

protected:
    // Whole microseconds, so that sums of delays compare exactly.
    using Ticks = std::chrono::microseconds;

    virtual Ticks ticks() const = 0;
    virtual void timerAdded() {}
    virtual void frameWanted() = 0;

    std::optional<Ticks> nextDue() const;
    void runNextTimer();
    void runFrame();
    bool wantsFrame() const { return !m_frameCalls.empty(); }

private:
    std::map<std::pair<Ticks, quint64>, std::function<void()>> m_timers;
    std::map<quint64, std::function<void()>> m_frameCalls;
    quint64 m_nextId = 0;
};

// Time that passes only when told to, with frames at 60 Hz while something wants them.
class ManualClock final : public Clock
{
public:
    QDateTime wallTime() const override;
    void advance(Seconds duration);

private:
    Ticks ticks() const override { return m_now; }
    void frameWanted() override;

    Ticks m_now{};
    bool m_frameDue = false;
    Subscription m_frame;
};
