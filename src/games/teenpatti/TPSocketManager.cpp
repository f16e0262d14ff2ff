/*
 * Joins a table and passes each status reply on to redraw(), which here only seats the players.
 * The handlers are connected before open(), and they call joinAnswered() and redraw() virtually,
 * so a subclass decides what a reply does.
 */
#include "games/teenpatti/TPSocketManager.h"

#include "app/HandOffs.h"
#include "app/InternetCheck.h"
#include "app/NewAudioManager.h"

namespace teenpatti {

TPSocketManager::TPSocketManager(const Services &services)
    : PotTable(services, {.nsp = "/teenpatti", .statusPath = "api/game/status", .timerEvent = "timer"}, 3)
{
    audio().stop(AudioSource::Music);
    connect(&m_link, &table::TableLink::joinAnswered, this, [this](const table::SocketResponse &reply) {
        this->services().internetCheck.checkInvalid(reply.code);
        joinAnswered(reply);
    });
    connect(&m_link, &table::TableLink::polled, this,
            [this](const Json &status) { redraw(TPGameResponseData::read(status)); });
    connect(&m_link, &table::TableLink::timerHeard, this,
            [this](const QString &text) { m_socketTimerText = "socket timer: " + text; });
    // Replaces the link's own handler: leave() goes to the lobby at once here, without asking the
    // server.
    m_link.socket().on("leave-table", [](const QString &) {});
    m_link.open({{"boot_value", services.handOffs.teenPatti.bootValue}});
}

void TPSocketManager::joinAnswered(const table::SocketResponse &reply)
{
    if (reply.code == ReplyCode::Refused)
        toast(reply.message);
}

bool TPSocketManager::showTableUsers(const TPGameResponseData &status)
{
    if (!table::isSeated(status.tableUsers, session().id)) {
        m_link.goHome();
        return false;
    }
    // The player's row comes first because show() puts row 0 in seat 0.
    m_seats.show(table::ownRowFirst(status.tableUsers, session().id));
    return true;
}

} // namespace teenpatti
