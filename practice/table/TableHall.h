#pragma once

#include "table/SeatTable.h"

namespace practice {

// The one private table that is always open, for trying the join by code.
inline const QString friendsTableCode = "777";

// The paths and events that all seat games share, and the tables of one game.
class Hall
{
public:
    using MakeTable = std::function<std::unique_ptr<SeatTable>(const Seating &)>;

    Hall(Server &server, TableGame game, MakeTable makeTable);
    Q_DISABLE_COPY_MOVE(Hall)

protected:
    SeatTable *seatedAt(const QString &playerId) const;
    void onSeated(const QString &event, const std::function<QJsonObject(SeatTable &, const Json &)> &handler);

private:
    void servePrivateTables();
    QJsonObject list(const Player &player) const;
    QJsonObject status(const Player &player, const Json &form) const;
    QJsonObject join(Player &player, const Json &choice);
    QJsonObject openTable(Player &player, double stake, int seats);
    QJsonObject leave(const Player &player);

    Server &m_server;
    const TableGame m_game;
    const MakeTable m_makeTable;
    std::map<QString, std::unique_ptr<SeatTable>> m_tables; // by player
    int m_lastTableId = 1000;
};

// A hall whose tables are `Table(seating, arguments...)`.
template <typename Table>
class TableHall : public Hall
{
public:
    template <typename... Arguments>
    TableHall(Server &server, TableGame game, Arguments... arguments)
        : Hall(server, std::move(game),
               [=](const Seating &seating) { return std::make_unique<Table>(seating, arguments...); })
    {}

    // Hands a seated player's event to their table: `QJsonObject Table::handler(const Json &payload)`.
    template <typename Handler>
    void on(const QString &event, Handler handler)
    {
        onSeated(event, [handler](SeatTable &table, const Json &payload) {
            return std::invoke(handler, static_cast<Table &>(table), payload);
        });
    }
};

} // namespace practice
