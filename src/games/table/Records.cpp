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

bool EndedHands::isRepeat(const QString &gameId, int gameStatus) const
{
    if (gameStatus != GameStatus::Ended)
        return false;
    return namesNoGame(gameId) ? !m_playedSinceEnd : m_ended.contains(gameId);
}

void EndedHands::note(const QString &gameId, int gameStatus)
{
    if (gameStatus == GameStatus::Running && (namesNoGame(gameId) || !m_ended.contains(gameId)))
        m_playedSinceEnd = true;
    if (gameStatus != GameStatus::Ended)
        return;
    if (!namesNoGame(gameId))
        m_ended.insert(gameId);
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
