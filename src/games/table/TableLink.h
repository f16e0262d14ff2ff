#pragma once

#include "app/Controller.h"
#include "games/table/Records.h"

namespace table {

// The words in which one game's servers speak the common protocol.
struct Protocol {
    QString nsp;
    QString statusPath;
    QString timerEvent;
    QString joinEvent = "get-table";
    const char *tableIdKey = "table_id";   // in the join reply's rows
    const char *tableIdField = "table_id"; // in the status form
    // Whether the server may refuse a leave: then only its "leave-table" with code 200 lets the player go.
    bool leaveMayBeRefused = false;
};

// A table's line to its servers: joins on every connect, answers each "trigger" with a status poll, and
// leaves. What a reply's code means differs from game to game, so it is left to the table.
class TableLink : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, disconnected)
    SHOWN(QString, tableId)

public:
    TableLink(Controller *owner, Protocol protocol);

    // `choice` follows the player's identity in the join.
    void open(const Fields &choice);
    // For the game's own events. A handler for "leave-table" replaces the link's own.
    Socket &socket() { return m_socket; }
    // Emits the player's identity, then `more`.
    void send(const QString &event, const Fields &more = {});

    // Polls may overlap. Each reply is the whole state of the table, so one that a later poll's reply has
    // overtaken has nothing to tell, and is not reported, unless it names a game that no reply has named yet
    // or ends the player's seat or session.
    Routine poll();
    const QString &gameId() const { return m_gameId; }
    void setGameId(const QString &id) { m_gameId = id; }

    // Asks to leave; the server's answer loads the lobby, unless it refuses. Goes there unasked when no
    // answer can be expected: over a dead link, or when the server has said nothing for a while.
    Q_INVOKABLE void leave() override;
    // After a refused join: shows the server's message, then leaves.
    Routine leaveRefused(QString message);
    // After a status reply with code 403.
    void leaveTimedOut();
    // Closes the socket and loads the lobby, without a word to the server.
    void goHome();

signals:
    void joinAnswered(const table::SocketResponse &reply);
    void polled(const Json &status);
    void timerTicked(int seconds);
    // Every timer event as it came, whole seconds or not.
    void timerHeard(const QString &text);

private:
    void readJoinReply(const QString &payload);
    void readLeaveReply(const QString &payload);
    bool isNewsWhenOvertaken(const Json &status, const QString &game) const;

    const Protocol m_protocol;
    QString m_gameId;
    bool m_joinAnswered = false; // since the last join went out
    int m_pollsAsked = 0;
    int m_newestReported = 0;                // the number of the newest poll whose reply was reported
    QSet<QString> m_gamesReported;           // every game that a reported reply has named
    std::optional<Seconds> m_askedToLeaveAt; // the first press since the server last answered
    Socket m_socket = makeSocket();
};

} // namespace table
