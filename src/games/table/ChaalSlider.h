#pragma once

#include "platform/Shown.h"

#include <QtQml/qqmlregistration.h>

namespace table {

// One seat's turn timer. The server counts the seconds; this shows them and reports the turn's course, once
// each.
class ChaalSlider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every seat has one")
    SHOWN(bool, isChaal)
    SHOWN(int, seconds) // 0 while the seat has not the turn
    SHOWN(bool, ringShown)
    // How much of the ring is filled: 0 with 30 seconds or more to go, nearly 1 in the last.
    Q_PROPERTY(double value READ value NOTIFY secondsChanged)

public:
    static constexpr int totalTime = 30;

    double value() const;
    void update(bool isChaal, int chaalTimer);
    // Where the server's count ends at 0, a turn that has run out keeps its full ring.
    void keepFullRingAtZero() { m_fullAtZero = true; }

    // The ring has run since the last reset().
    bool hasStarted() const { return m_start; }
    void reset() { m_start = *m_seconds != 0; }

signals:
    void turnBegan();
    // The seconds reached 0 while the seat still had the turn. turnEnded() follows when the server moves on.
    void ranOut();
    // `rang`: the ring was shown at some time in this turn.
    void turnEnded(bool rang);

private:
    bool m_start = false;
    bool m_rang = false;
    bool m_fullAtZero = false;
};

} // namespace table
