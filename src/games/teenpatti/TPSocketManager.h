#pragma once

#include "games/table/PotTable.h"
#include "games/teenpatti/Records.h"

namespace teenpatti {

// Joins a Teen Patti table and shows who sits at it. On its own it is the reduced client, which plays no
// hand.
class TPSocketManager : public table::PotTable
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, socketTimerText)

public:
    explicit TPSocketManager(const Services &services);

    void leave() override { m_link.goHome(); }

protected:
    virtual void joinAnswered(const table::SocketResponse &reply);
    virtual void redraw(const TPGameResponseData &status) { showTableUsers(status); }

    // False, and on the way to the lobby, if the player is not among them.
    bool showTableUsers(const TPGameResponseData &status);
};

} // namespace teenpatti
