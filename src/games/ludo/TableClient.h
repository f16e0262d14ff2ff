#pragma once

#include "games/ludo/OnlineRules.h"
#include "games/ludo/Records.h"
#include "games/table/TableLink.h"
#include "platform/ListModel.h"

namespace ludo {

// A card of the waiting room, or a row of the winner panel.
struct PlayerCard {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl picture MEMBER picture)
    Q_PROPERTY(bool present MEMBER present)
    Q_PROPERTY(QString place MEMBER place)

public:
    QString name;
    QUrl picture;
    bool present = false;
    QString place; // on the winner panel

    bool operator==(const PlayerCard &) const = default;
};

// An online table up to the start of its game: the join, the waiting room and the request for the cards.
class TableClient : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(table::TableLink, link)
    SHOWN_LIST(ludo::PlayerCard, waiting)
    SHOWN(bool, full)
    SHOWN(QString, bootValue)

public:
    Q_INVOKABLE int colourOfSeat(int seat) const { return seatColours.at(seat); }
    Q_INVOKABLE void emitStartGame() { m_link.send("start-game"); }
    // To the lobby, without a word to the server.
    Q_INVOKABLE void back() { m_link.goHome(); }

protected:
    explicit TableClient(const Services &services);

    virtual void follow(const LudoMainResponseData &) {}
    PlayerCard cardOf(const table::TableUser &user) const;

    table::TableLink m_link{this,
                            {.nsp = "/ludo",
                             .statusPath = "api/ludo/status",
                             .timerEvent = "ludo_timer",
                             .tableIdKey = "ludo_table_id"}};
    bool m_gameStarted = false; // the cards were asked for

private:
    void readState(const LudoMainResponseData &state);
    void drawWaitingRoom(const QList<table::TableUser> &users);
};

// The earlier client, which goes no further than that. No tile opens it.
class OnlineLudo_SocketManager final : public TableClient
{
public:
    explicit OnlineLudo_SocketManager(const Services &services);

    void leave() override { back(); }
};

} // namespace ludo
