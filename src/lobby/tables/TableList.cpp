/*
 * Carries what the game lists share: the form, the request with its loading mark, and the rows. A
 * list with player counts starts in the choice of players, and showRows ends that choice once
 * there are rows. The view sends back a row's position, which join turns into the row for the
 * subclass's joinTable.
 */
#include "lobby/tables/TableList.h"

#include "app/Amounts.h"
#include "app/InternetCheck.h"
#include "app/Router.h"

namespace lists {

ResponseData ResponseData::read(const Json &json)
{
    return {json.integer("code"), json.text("message"), json.text("no_of_players"),
            json["table_data"].items()};
}

TableList::TableList(const Services &services, const QString &game, const QStringList &headings,
                     const QStringList &playerCounts)
    : Controller(services)
{
    m_game = game;
    m_headings = headings;
    m_playerCounts = playerCounts;
    m_wallet = walletForm(session().wallet).value_or(QString());
    // Reads m_playerCounts, so it has to follow the assignment above.
    changePlayers();
}

void TableList::join(int row)
{
    // A position outside the present rows is ignored: with three rows, only 0 to 2 join.
    if (row >= 0 && row < tablesRows().size())
        joinTable(tablesRows()[row]);
}

void TableList::openPanel(const QString &panel)
{
    router().openPanel(panel);
}

Fields TableList::formFor(const QString &players) const
{
    return {{"user_id", session().id}, {"no_of_players", players}, {"token", session().token}};
}

Task<Reply<ResponseData>> TableList::fetch(QString path, Fields form)
{
    // The mark is lowered before the reply is looked at, so a failed request lowers it too.
    m_loading = true;
    const auto reply = co_await post<ResponseData>(path, form);
    m_loading = false;
    if (reply)
        services().internetCheck.checkInvalid(reply->code);
    co_return reply;
}

void TableList::showRows(const QList<TableRow> &rows)
{
    // An empty list replaces the old rows but leaves the choice of players as it is, so another
    // number can still be picked.
    m_tables.assign(rows);
    if (!rows.isEmpty())
        m_choosingPlayers = false;
}

} // namespace lists
