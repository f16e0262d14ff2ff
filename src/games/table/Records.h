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
};

// Tells the first report of a hand's end from the later ones, which slow polls bring in any order.
class EndedHands
{
public:
    // Whether a status reply about `gameId` reports an end that has been shown already.
    bool isRepeat(const QString &gameId, int gameStatus) const;
    // Takes note of a reply that is no repeat.
    void note(const QString &gameId, int gameStatus);

private:
    static bool namesNoGame(const QString &gameId) { return gameId.isEmpty() || gameId == "0"; }

    QSet<QString> m_ended;
    // An end that names no game is taken for the end of the hand last seen running.
    bool m_playedSinceEnd = true;
};

bool isSeated(const QList<TableUser> &rows, const QString &userId);

// The player's row moved to the front. The others keep their order: this is no rotation.
QList<TableUser> ownRowFirst(QList<TableUser> rows, const QString &userId);

} // namespace table
