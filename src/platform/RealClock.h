#pragma once

#include "platform/Clock.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

// Time on Qt's event loop. Frames follow the display, and stop when nothing asks for them.
// A speed above 1 lets a test play real rounds over real sockets in a fraction of their time.
class RealClock final : public Clock
{
public:
    explicit RealClock(double speed = 1);
    QDateTime wallTime() const override { return QDateTime::currentDateTime(); }

private:
    Ticks ticks() const override;
    void timerAdded() override;
    void frameWanted() override;
    void runDueTimers();

    double m_speed;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
    std::unique_ptr<QAbstractAnimation> m_frames;
};
