/*
 * Drives the clock from real time, multiplied by a speed. One single-shot timer waits for the
 * earliest due time, and an animation ticks only while frames are wanted.
 */
#include "platform/RealClock.h"

namespace {

// An endless animation is how Qt lets us tick once per displayed frame.
class FrameTicker final : public QAbstractAnimation
{
public:
    explicit FrameTicker(std::function<void()> tick) : m_tick(std::move(tick)) {}
    int duration() const override { return -1; }

private:
    void updateCurrentTime(int elapsed) override
    {
        if (elapsed > 0) // start() reports time 0 at once, which is not a frame
            m_tick();
    }

    std::function<void()> m_tick;
};

} // namespace

RealClock::RealClock(double speed)
    : m_speed(speed), m_frames(std::make_unique<FrameTicker>([this] {
          // Checked after the frame, since its callbacks may have asked for another.
          runFrame();
          if (!wantsFrame())
              m_frames->stop();
      }))
{
    m_elapsed.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] { runDueTimers(); });
}

Clock::Ticks RealClock::ticks() const
{
    // Nanoseconds become microseconds, then are scaled: at speed 2, one real second counts
    // 2,000,000.
    return Ticks(qint64(double(m_elapsed.nsecsElapsed()) / 1000 * m_speed));
}

void RealClock::timerAdded()
{
    if (const auto due = nextDue())
        m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(std::clamp<Ticks>(*due - ticks(), 0s, 1h) /
                                                                   m_speed));
}

void RealClock::frameWanted()
{
    m_frames->start();
}

void RealClock::runDueTimers()
{
    // The limit is fixed once, so callbacks that keep adding timers cannot hold the loop here.
    const Ticks started = ticks();
    for (auto due = nextDue(); due && *due <= started; due = nextDue())
        runNextTimer();
    timerAdded();
}
