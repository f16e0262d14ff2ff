#pragma once

#include "platform/Json.h"

#include <QSet>

#include <optional>

// The records that every seat table reads.
namespace table {

// The values of a status reply's `game_status`.
namespace GameStatus {
enum { Waiting = 0, Running = 1, Ended = 2 };
}

// A seat row of `table_users`, `all_users` or `table_data`.
struct TableUser {
    QString id;
    QString userId;
    QString name;
    QString profilePic;
    QString wallet;

    bool isEmpty() const { return userId.isEmpty() || userId == "0"; }
    static TableUser read(const Json &json);
};

struct TableDetail {
    QString bootValue;
    QString maximumBlind;
    QString potLimit;

    static TableDetail read(const Json &json);
};

// The server's answer to a join.
struct SocketResponse {
    int code = 0;
    QString message;
    std::optional<QString> tableId; // of the first seat row; unset without one
    bool repeated = false;          // the last join was answered already: this came again, or late
};

// Whether a report's game id is none: empty, or "0".
inline bool namesNoGame(const QString &gameId)
{
    return gameId.isEmpty() || gameId == "0";
}

// The games that a table has seen, from the reports it has taken. Each game ends once: after its end has been
// shown, or a later game has taken its place, a report of it is no news, whether it says that the game ended
// or that it still runs. A server that lags behind itself, or a reply to an early poll, still brings such
// reports.
class GamesSeen
{
public:
    enum class Report {
        News,
        EndOnShow, // the end that the table still shows, once more
        Stale,     // of a game that the table is done with
    };

    Report judge(const QString &gameId, int gameStatus) const;
    // Whether a later game has taken this one's place. A report of such a game tells nothing of the table,
    // not even who sits at it; one of a game that is only over still does.
    bool replaced(const QString &gameId) const;
    // Takes note of a report that is news. Its game, if it names one, is the table's from now on.
    void note(const QString &gameId, int gameStatus);
    // The table shows the end of its game.
    void endShown();
    // The table has gone on from the end it showed.
    void goOn() { m_endOnShow = false; }

private:
    QString m_current;
    QSet<QString> m_over;
    bool m_endOnShow = false;
    // An end that names no game is taken for the end of the game last seen running.
    bool m_playedSinceEnd = true;
};

bool isSeated(const QList<TableUser> &rows, const QString &userId);

// The player's row moved to the front. The others keep their order: this is no rotation.
QList<TableUser> ownRowFirst(QList<TableUser> rows, const QString &userId);

} // namespace table
