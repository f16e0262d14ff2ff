#pragma once

#include "platform/Clock.h"
#include "platform/Routine.h"

#include <QEasingCurve>

// Owns routines. When it goes, they go, and with them whatever they were waiting for.
class Scope
{
public:
    explicit Scope(Clock &clock) : m_clock(clock) {}
    Q_DISABLE_COPY_MOVE(Scope)
    // A routine that throws while it is torn down ends the program, as any destructor would.
    virtual ~Scope() { stopRoutines(); } // NOLINT(bugprone-exception-escape)

    Clock &clock() const { return m_clock; }

    Pending<> wait(Seconds delay);
    // Resumes in the next frame, with the time that has passed.
    Pending<Seconds> nextFrame();

    Routine after(Seconds delay, std::function<void()> call);
    // The first call comes after one period.
    Routine every(Seconds period, std::function<void()> call);
    // Calls `apply` now and in every frame with the eased progress; the last call has exactly 1.
    Routine tween(Seconds duration, std::function<void(double)> apply,
                  QEasingCurve easing = QEasingCurve::Linear);

    void stopRoutines();
    // Stops those that were not kept (Task::keep).
    void stopAllButKept();
    bool hasRoutines() const { return !m_routines.empty(); }

protected:
    // Its last routine has ended or been stopped.
    virtual void routinesEnded() {}

private:
    friend detail::RoutineState;

    Clock &m_clock;
    std::vector<detail::RoutineState *> m_routines;
};
