/*
 * Opens, finds and closes the tables of one game, at most one for each player. The constructor
 * registers the shared paths and events; joins and private tables both end in openTable(), which
 * checks the stake and the wallet before it builds a table. Other handlers find the table through
 * seatedAt(), so a closed one counts as none even while the map still holds it. Derived halls add
 * their own events with onSeated().
 */
#include "table/TableHall.h"

namespace practice {

namespace {

QJsonObject notAtTable()
{
    return answer(403, "You Are Not On Table");
}

QJsonObject seatsOf(const SeatTable &table)
{
    return {{"table_data", table.seatRows()},
            {"table_id", table.id().toInt()},
            {"no_of_players", QString::number(table.seatCount())}};
}

} // namespace

Hall::Hall(Server &server, TableGame game, MakeTable makeTable)
    : m_server(server), m_game(std::move(game)), m_makeTable(std::move(makeTable))
{
    // Reads m_game, as the parameter has been moved from by now.
    server.postForPlayer(m_game.api + "get_table_master",
                         [this](Player &player, const Json &) { return list(player); });
    server.postForPlayer(m_game.api + "status",
                         [this](Player &player, const Json &form) { return status(player, form); });
    if (m_game.privateSeats > 0)
        servePrivateTables();

    Channel &channel = server.channel(m_game.nsp);
    channel.onPlayer(m_game.joinEvent, [this](Peer &peer, Player &player, const Json &choice) {
        // The reply goes out before arrive(), so the client knows its seats before the table
        // starts to send events. After a refused join there is no table to arrive at.
        peer.send(m_game.joinEvent, join(player, choice));
        if (SeatTable *table = seatedAt(player.id))
            table->arrive();
    });
    channel.onPlayer("leave-table", [this](Peer &peer, Player &player, const Json &) {
        peer.send("leave-table", leave(player));
    });
    channel.onLeave = [this](Peer &peer) {
        // A lost link only starts the table's wait for the player, whereas "leave-table" closes
        // the table at once.
        if (SeatTable *table = seatedAt(peer.playerId))
            table->linkLost();
    };
}

void Hall::servePrivateTables()
{
    const auto create = [this](Player &player, const Json &form) {
        if (const SeatTable *table = seatedAt(player.id))
            return answer(406, "You are Already On Table", seatsOf(*table));
        // On these paths 406 tells a client to enter the table, so a refusal needs another code.
        QJsonObject reply = openTable(player, form.number("boot_value"), m_game.privateSeats);
        // Whether a table was opened is judged by the seat, not by the reply.
        if (!seatedAt(player.id))
            reply.insert("code", 404);
        return reply;
    };
    m_server.postForPlayer(m_game.api + "get_private_table", create);
    if (m_game.hasCustomTables)
        m_server.postForPlayer(m_game.api + "get_customise_table", create);
    m_server.postForPlayer(m_game.api + "join_table", [this, create](Player &player, const Json &form) {
        // A player who already has a table passes with any code, and create() then answers with
        // that table.
        if (form.text("table_id") != friendsTableCode && !seatedAt(player.id))
            return answer(404, "Invalid Table Id. On the practice server, try " + friendsTableCode);
        // The row of the lowest stake serves as the form, since create() reads only `boot_value`
        // from it: 80 at Point Rummy.
        return create(player, Json(m_game.master(m_game.stakes.first())));
    });
}

SeatTable *Hall::seatedAt(const QString &playerId) const
{
    const auto found = m_tables.find(playerId);
    return found == m_tables.end() || found->second->isClosed() ? nullptr : found->second.get();
}

void Hall::onSeated(const QString &event,
                    const std::function<QJsonObject(SeatTable &, const Json &)> &handler)
{
    // The handler is copied into the closure, because it is called long after this function has
    // returned. An empty reply from it sends nothing.
    m_server.channel(m_game.nsp).onPlayer(event, [=, this](Peer &peer, Player &player, const Json &payload) {
        SeatTable *table = seatedAt(player.id);
        if (const QJsonObject reply = table ? handler(*table, payload) : notAtTable(); !reply.isEmpty())
            peer.send(event, reply);
    });
}

QJsonObject Hall::list(const Player &player) const
{
    if (const SeatTable *table = seatedAt(player.id))
        return answer(205, "You are Already On Table", seatsOf(*table));

    QJsonArray rows;
    for (const double stake : m_game.stakes) {
        QJsonObject row = m_game.master(stake);
        row.insert("id", QString::number(rows.size() + 1));
        // Whole-number division gives 48, 24, 16, 12 and so on down the list.
        row.insert("online_members", QString::number(48 / (rows.size() + 1)));
        rows.append(row);
    }
    return success({{"table_data", rows}});
}

QJsonObject Hall::status(const Player &player, const Json &form) const
{
    const SeatTable *table = seatedAt(player.id);
    if (!table)
        return notAtTable();
    return form.text(m_game.tableIdField) == table->id() ? table->status() : refusal("Invalid Table Id");
}

QJsonObject Hall::join(Player &player, const Json &choice)
{
    // A player who joins again gets the same table back, whatever stake or number of seats the new
    // join names.
    if (const SeatTable *table = seatedAt(player.id))
        return success(seatsOf(*table));

    // A table scene opened without its list names no stake, and gets the lowest.
    const double stake =
        choice.text(m_game.stakeKey).isEmpty() ? m_game.stakes.first() : choice.number(m_game.stakeKey);
    const int seats = choice.integer("no_of_players");
    // In a game of six seats, a join for 4 gets 4, while 1 or 9 gets 6.
    return openTable(player, stake, seats >= 2 && seats <= m_game.seats ? seats : m_game.seats);
}

QJsonObject Hall::openTable(Player &player, double stake, int seats)
{
    if (stake <= 0)
        return refusal("Invalid Boot Value");
    const QJsonObject master = m_game.master(stake);
    if (const double boot = Json(master).number("boot_value"); player.wallet() < boot)
        return refusal("Required Minimum " + money(boot) + " Coins to Play");

    // The entry is made only after the checks have passed. A refusal that left an empty pointer in
    // the map would break seatedAt(), which looks inside each entry it finds. A closed table of
    // the same player is replaced here.
    auto &table = m_tables[player.id];
    table = m_makeTable({m_server, m_game, player, QString::number(++m_lastTableId), seats, master});
    return success(seatsOf(*table));
}

QJsonObject Hall::leave(const Player &player)
{
    // Closing first lets the game's leaving() run before the table is destroyed. Without a table
    // the reply is a success all the same.
    if (SeatTable *table = seatedAt(player.id))
        table->close();
    m_tables.erase(player.id);
    return success();
}

} // namespace practice
