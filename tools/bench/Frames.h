#pragma once

#include "support/Rig.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <ctime>

// Times the client's own work in 60 Hz frames, from the clock's tick to the scene graph brought up to date:
// routines, posted events, animations, bindings, layout, and handing the scene to the renderer. Rasterising
// is the graphics card's work and is left out, and so is the work of the practice server, which shares the
// process and the clock. The figure is on the wall clock, so that a frame that waits for a worker counts that
// wait. On a busy machine it also counts what other programs take of the processor in mid-frame, which the
// main thread's processor time beside it does not.
class FrameTimer
{
public:
    struct Time {
        double all = 0;       // milliseconds on the wall clock
        double server = 0;    // of those, the practice server's
        double processor = 0; // milliseconds of the main thread's processor time, the server's included
        double own() const { return all - server; }
    };

    explicit FrameTimer(Rig &rig) : m_rig(rig)
    {
        QObject::connect(&rig.ui().window(), &QQuickWindow::afterSynchronizing, &m_listener, [this] {
            m_time = {double(m_timer.nsecsElapsed()) / 1e6, (m_rig.serverClock.busy() - m_serverBefore) / 1ms,
                      (threadTime() - m_processorBefore) / 1ms};
        });
    }

    // A frame that needed no synchronising costs nothing of ours.
    Time frame()
    {
        m_time = {};
        m_serverBefore = m_rig.serverClock.busy();
        m_processorBefore = threadTime();
        m_timer.start();
        m_rig.clock.advance(1.0s / 60);
        m_rig.ui().catchUp();
        m_rig.ui().window().grabWindow();
        return m_time;
    }

private:
    Rig &m_rig;
    const QObject m_listener;
    static Seconds threadTime()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    QElapsedTimer m_timer;
    Seconds m_serverBefore{};
    Seconds m_processorBefore{};
    Time m_time;
};

// Register with UseManualTime().
inline void measureFrames(benchmark::State &state, Rig &rig)
{
    rig.ui().window().grabWindow();
    FrameTimer timer(rig);
    for ([[maybe_unused]] const auto frame : state)
        state.SetIterationTime(timer.frame().own() / 1000);
}
