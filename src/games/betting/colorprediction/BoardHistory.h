#pragma once

#include "app/Controller.h"

namespace colorprediction {

struct HistoryRow {
    Q_GADGET
    Q_PROPERTY(QStringList cells MEMBER cells)
    Q_PROPERTY(QStringList dots MEMBER dots)

public:
    QStringList cells;
    QStringList dots; // the colour codes of a past round's digit

    bool operator==(const HistoryRow &) const = default;
};

// The board's two tabs: the past rounds and the player's own bets.
class BoardHistory : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, showsRounds, true)
    SHOWN(bool, loading)
    SHOWN_LIST(HistoryRow, list)

public:
    using Controller::Controller;

    Q_INVOKABLE void clickedGameHistory();
    Q_INVOKABLE void clickedMyHistory();
    // Loads the open tab from a mode's group of paths.
    void load(const QString &group);

private:
    Routine fetch();

    QString m_group;
    Routine m_fetching;
};

} // namespace colorprediction
