/*
 * Offers a fixed set of boots for deal rummy and opens its scene. On construction it takes up the
 * number of players left in the hand-offs and asks the server about a kept seat, which sends the
 * player straight on. A new choice is written back to the hand-offs, so it outlives this list.
 */
#include "lobby/tables/DealRoundManager.h"

#include "app/HandOffs.h"
#include "app/Router.h"

namespace lists {

DealRoundManager::DealRoundManager(const Services &services)
    : TableList(services, "deal", {"Boot", "Players"}, {"2", "6"})
{
    // A number that is not on offer is ignored and the starting "2" stays.
    if (m_playerCounts->contains(handOffs().deal.noOfPlayers))
        m_playerNumber = handOffs().deal.noOfPlayers;
    checkForTable();
}

Routine DealRoundManager::checkForTable()
{
    const QString path = "api/RummyDeal/get_table_master";
    if (!hasAccessToken(path))
        co_return;
    const auto reply = co_await post<ResponseData>(path, identity());
    // The test for an empty list must come before first(), which needs an element.
    if (reply && reply->code == ReplyCode::AlreadySeated && !reply->tableData.isEmpty())
        joinTable({.stake = reply->tableData.first().text("boot_value"), .players = "2"});
}

void DealRoundManager::selectPlayers(const QString &count)
{
    TableList::selectPlayers(count);
    handOffs().deal.noOfPlayers = count;
}

void DealRoundManager::showTables()
{
    QList<TableRow> rows;
    // The boot is in the row twice: as a cell for the view and as the stake that joinTable hands
    // on.
    for (const QString boot : {"10", "25", "50", "100", "250", "500"})
        rows.append({{boot, *m_playerNumber}, boot, *m_playerNumber});
    showRows(rows);
}

void DealRoundManager::joinTable(const TableRow &row)
{
    handOffs().deal = {row.players, row.stake};
    router().load("DealRummy");
}

} // namespace lists
