/*
 * Loads the Teen Patti tables on construction and opens the scene with the boot of a tapped row.
 * It also names the private and custom panels that open from the list. A seated player is told by
 * the exact wording of the server's message, not by a code, and goes straight back to the game.
 */
#include "lobby/tables/TeenPattiGetTable.h"

#include "app/HandOffs.h"
#include "app/Router.h"
#include "lobby/tables/PrivateTables.h"

namespace lists {

TeenPattiGetTable::TeenPattiGetTable(const Services &services)
    : TableList(services, "teenPatti", {"Boot", "Min amount", "Pot limit", "Online"})
{
    m_privatePanel = privateTeenPattiPanel;
    m_customPanel = customTeenPattiPanel;
    request();
}

Routine TeenPattiGetTable::request()
{
    // This list offers no choice of players, yet the form has a field for it, so a fixed "5" is
    // sent.
    const auto reply = co_await fetch("api/game/get_table_master", formFor("5"));
    if (!reply)
        co_return;
    // The server finds a seated player's table whatever boot the join names.
    if (reply->message == "You are Already On Table")
        co_return joinTable({.stake = "10"});

    QList<TableRow> rows;
    for (const Json &table : reply->tableData) {
        const QString boot = table.text("boot_value");
        // The four cells keep the order of the headings; the boot follows once more as the stake.
        rows.append(
            {{boot, table.text("min_amount"), table.text("pot_limit"), table.text("online_members")}, boot});
    }
    showRows(rows);
}

void TeenPattiGetTable::joinTable(const TableRow &row)
{
    handOffs().teenPatti.bootValue = row.stake;
    router().load("TeenPatti_GamePlay");
}

} // namespace lists
