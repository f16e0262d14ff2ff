/*
 * Lists the poker rooms and opens the poker scene. There is no choice of players, so the request
 * goes out on construction and fills the list by itself. A reply that says the player is already
 * seated loads the same scene without a tap.
 */
#include "lobby/tables/PokerTableListing.h"

#include "app/Amounts.h"
#include "app/HandOffs.h"
#include "app/Router.h"

namespace lists {

namespace {

const QString tableScene = "GamePlay";

} // namespace

PokerTableListing::PokerTableListing(const Services &services)
    : TableList(services, "poker", {"Place", "Stakes"})
{
    request();
}

Routine PokerTableListing::request()
{
    const QString path = "api/poker/get_table_master";
    if (!hasAccessToken(path))
        co_return;
    const auto reply = co_await fetch(path, identity());
    // No row was tapped on this way in, so the blind in the hand-offs is left as it was.
    if (reply && reply->code == ReplyCode::AlreadySeated)
        router().load(tableScene);
    if (!reply || reply->code != ReplyCode::Ok)
        co_return;

    QList<TableRow> rows;
    for (const Json &room : reply->tableData) {
        // The text shows the room's boot, but the stake that a join hands to the table is its
        // first blind.
        rows.append({.cells = {room.text("city"), "Bet starts from " + formatNumber(room.text("boot_value"))},
                     .stake = room.text("blind_1"),
                     .picture = configuration().profileImage(room.text("image"))});
    }
    showRows(rows);
}

void PokerTableListing::joinTable(const TableRow &row)
{
    handOffs().poker.blind1Value = row.stake;
    router().load(tableScene);
}

} // namespace lists
