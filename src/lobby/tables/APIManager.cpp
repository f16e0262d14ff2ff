/*
 * Fills the rummy and Ludo lists from the server and sends the player on to a table. One
 * coroutine, request, asks for the tables of the chosen number of players and sorts the reply by
 * its code: back to a seat, a toast, or rows. The subclasses supply the path, the cells of a row
 * and the way into the game. Each way in writes the choice to the shared hand-offs before it loads
 * the scene.
 */
#include "lobby/tables/APIManager.h"

#include "app/Router.h"
#include "lobby/tables/PrivateTables.h"

namespace lists {

APIManager::APIManager(const Services &services, const QString &game, QString path,
                       const QStringList &headings, const QStringList &playerCounts)
    : TableList(services, game, headings, playerCounts), m_path(std::move(path))
{}

// Serves both purposes with the same request. A seat or a refusal is acted on either way, while
// rows are shown for Purpose::List alone. Without a token or a reply it ends early and the list
// stays as it was.
Routine APIManager::request(Purpose purpose)
{
    if (!hasAccessToken(m_path))
        co_return;
    const auto reply = co_await fetch(m_path, formFor(*m_playerNumber));
    if (!reply)
        co_return;

    // A seat code with an empty table_data is passed over, because reEnter reads the first element
    // and QList::first needs one.
    if (reply->code == ReplyCode::AlreadySeated && !reply->tableData.isEmpty()) {
        reEnter(*reply);
    } else if (reply->code == ReplyCode::Refused) {
        toast(reply->message);
    } else if (reply->code == ReplyCode::Ok && purpose == Purpose::List) {
        QList<TableRow> rows;
        // The running number comes from the rows added so far: the first table finds a size of 0
        // and gets "1", the next one "2".
        for (const Json &table : reply->tableData)
            rows.append({cellsOf(table, QString::number(rows.size() + 1)), table.text("boot_value"),
                         *m_playerNumber});
        showRows(rows);
    }
}

PointsList::PointsList(const Services &services)
    : APIManager(services, "points", "api/rummy/get_table_master",
                 {"Point value", "Boot", "Players", "Online"}, {"2", "6"})
{
    m_privatePanel = privateRummyPanel;
    // Called from this constructor and not from APIManager's, where cellsOf and reEnter would
    // still be pure. The number of players sent is the starting "2".
    request(Purpose::CheckForSeat);
}

QStringList PointsList::cellsOf(const Json &table, const QString &) const
{
    // The order follows the headings above. The third cell is the player's choice and not a value
    // of the reply.
    return {table.text("point_value"), table.text("boot_value"), *m_playerNumber,
            table.text("online_members")};
}

void PointsList::reEnter(const ResponseData &reply)
{
    const Json &seat = reply.tableData.first();
    // Both values come from the seat, as the table the player sits at need not have the size
    // chosen in the list.
    joinTable({.stake = seat.text("boot_value"), .players = seat.text("no_of_players")});
}

void PointsList::joinTable(const TableRow &row)
{
    handOffs().rummy.noOfPlayers = row.players;
    handOffs().rummy.bootValue = row.stake;
    router().load("Rummy_13");
}

PoolList::PoolList(const Services &services)
    : APIManager(services, "pool", "api/RummyPool/get_table_master", {"Table", "Game", "Boot", "Online"},
                 {"2", "6"})
{
    request(Purpose::CheckForSeat);
}

QStringList PoolList::cellsOf(const Json &table, const QString &number) const
{
    // A pool_point of 101 shows as "Pool-101".
    return {number, "Pool-" + table.text("pool_point"), table.text("boot_value"),
            table.text("online_members")};
}

void PoolList::reEnter(const ResponseData &reply)
{
    // The number of players is read from the reply itself here, where the points list finds it in
    // the seat row.
    enter({reply.noOfPlayers, reply.tableData.first().text("boot_value")});
}

void PoolList::joinTable(const TableRow &row)
{
    enter({*m_playerNumber, row.stake});
}

void PoolList::enter(const TableChoice &choice)
{
    handOffs().pool = choice;
    router().load("Pool_Rummy");
}

// Unlike the two rummy lists, this one sends nothing on construction, since a seat found would
// lead nowhere.
LudoList::LudoList(const Services &services)
    : APIManager(services, "ludo", "api/ludo/get_table_master", {"Table", "Boot", "Online"}, {"2", "3", "4"})
{}

QStringList LudoList::cellsOf(const Json &table, const QString &number) const
{
    return {number, table.text("boot_value"), table.text("online_members")};
}

// There is no way back to a Ludo table from here.
void LudoList::reEnter(const ResponseData &) {}

void LudoList::joinTable(const TableRow &row)
{
    handOffs().ludo = {*m_playerNumber, row.stake};
    // Both amounts must parse before they are compared; if either does not, no scene is loaded and
    // no toast shown. A stake equal to the wallet is let in: with 50 in the wallet, 50 loads the
    // scene and 51 brings the toast.
    const auto boot = parseNumber(row.stake);
    const auto wallet = parseNumber(session().wallet);
    if (!boot || !wallet)
        return;
    if (*boot > *wallet)
        toast("Insufficient Balance");
    else
        router().load("NewOnlineLudo");
}

} // namespace lists
