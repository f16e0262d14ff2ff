#pragma once

#include "platform/Clock.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

// Time on Qt's event loop. Frames follow the display, and stop when nothing asks for them.
class RealClock final : public Clock
{
public:
    RealClock();
    QDateTime wallTime() const override { return QDateTime::currentDateTime(); }

private:
    Ticks ticks() const override;
    void timerAdded() override;
    void frameWanted() override;
    void runDueTimers();

    QElapsedTimer m_elapsed;
    QTimer m_timer;
    std::unique_ptr<QAbstractAnimation> m_frames;
};
