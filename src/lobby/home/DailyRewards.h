#pragma once

#include "app/Controller.h"

namespace lobby {

// The welcome bonus: an amount for each of the first days.
class DailyRewards : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, shown)
    SHOWN(QStringList, coins)
    SHOWN(int, collectedDays)

public:
    explicit DailyRewards(Controller *owner) : Controller(owner) {}

    Q_INVOKABLE void open() { showDailyRewards(); }
    Q_INVOKABLE void collect() { collectDailyRewards(); }
    Q_INVOKABLE void close() { m_shown = false; }

signals:
    void paid();

private:
    Routine showDailyRewards();
    Routine collectDailyRewards();
};

} // namespace lobby
