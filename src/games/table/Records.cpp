/*
 * Reads table records and sorts the server's game reports into news, repeats and leftovers.
 * GamesSeen remembers the current game and those that are over: judge() only looks, while note()
 * and endShown() move the memory on.
 */
#include "games/table/Records.h"

namespace table {

TableUser TableUser::read(const Json &json)
{
    return {json.text("id"), json.text("user_id"), json.text("name"), json.text("profile_pic"),
            json.text("wallet")};
}

TableDetail TableDetail::read(const Json &json)
{
    return {json.text("boot_value"), json.text("maximum_blind"), json.text("pot_limit")};
}

GamesSeen::Report GamesSeen::judge(const QString &gameId, int gameStatus) const
{
    if (replaced(gameId))
        return Report::Stale;
    const bool namesNone = namesNoGame(gameId);
    // A waiting table tells of no game, and a game that runs without a name may be any.
    if (gameStatus == GameStatus::Waiting || (namesNone && gameStatus == GameStatus::Running))
        return Report::News;
    // A nameless report can't be looked up, so it is news if a game has run since the last end was
    // shown.
    if (namesNone ? m_playedSinceEnd : !m_over.contains(gameId))
        return Report::News;
    return m_endOnShow && gameStatus == GameStatus::Ended ? Report::EndOnShow : Report::Stale;
}

bool GamesSeen::replaced(const QString &gameId) const
{
    return !namesNoGame(gameId) && gameId != m_current && m_over.contains(gameId);
}

void GamesSeen::note(const QString &gameId, int gameStatus)
{
    // A game that is over can't become current again, so a late report does not bring it back.
    if (!namesNoGame(gameId) && gameId != m_current && !m_over.contains(gameId)) {
        if (!m_current.isEmpty())
            m_over.insert(m_current);
        m_current = gameId;
        m_endOnShow = false;
    }
    if (gameStatus == GameStatus::Running)
        m_playedSinceEnd = true;
}

void GamesSeen::endShown()
{
    // The game stays current though it is over, so replaced() is false for it and judge() can
    // answer EndOnShow when its end is repeated.
    if (!m_current.isEmpty())
        m_over.insert(m_current);
    m_endOnShow = true;
    m_playedSinceEnd = false;
}

bool isSeated(const QList<TableUser> &rows, const QString &userId)
{
    return std::ranges::find(rows, userId, &TableUser::userId) != rows.end();
}

QList<TableUser> ownRowFirst(QList<TableUser> rows, const QString &userId)
{
    if (const auto own = std::ranges::find(rows, userId, &TableUser::userId); own != rows.end())
        std::rotate(rows.begin(), own, own + 1);
    return rows;
}

} // namespace table
