#pragma once

#include "core/MemoryNetwork.h"
#include "platform/Fields.h"
#include "support/Lateness.h"
#include "support/Transcript.h"

class Watcher;

// The in-memory network, with a record of what the client sent and the means to answer in the server's place.
class TestNetwork final : public practice::MemoryNetwork
{
public:
    struct Post {
        QString path; // "api/User/login"
        QString host; // "api.test" or "socket.test"
        QMap<QByteArray, QByteArray> headers;
        QByteArray form; // as on the wire: "mobile=9000000001&password=a%2Bb"

        QString field(const QString &key) const;
    };

    struct Emit {
        QString nsp;
        QString event;
        QByteArray data; // as on the wire: {"user_id":"1042","token":"..."}
    };

    using MemoryNetwork::MemoryNetwork;

    // Every later request for `path` gets this body, or this failure, after the delay; the server never sees
    // it.
    void answer(const QString &path, const QByteArray &body, Seconds delay = 0s);
    void fail(const QString &path, TransferError error = TransferError::Connection);
    void passOn(const QString &path) { m_answers.remove(path); }
    // The next request for `path` gets this body; the last one queued answers every request after it.
    void queue(const QString &path, const QByteArray &body);
    void clearQueues() { m_queued.clear(); }

    // Sends an event to the clients in a namespace. A text stays a text, so JSON text can be given as it is.
    void push(const QString &nsp, const QString &event, const QJsonValue &payload);

    QList<Post> posts(const QString &path) const;
    QList<Emit> emits(const QString &event) const;

    QList<Post> allPosts;
    QList<Emit> allEmits;
    QStringList downloads; // paths
    bool admitsAnyNamespace = false;
    Transcript *transcript = nullptr; // told what the client receives
    Watcher *watcher = nullptr;       // told what passes either way, as it reaches the other side
    // While set, every reply and every event from the server is held for a while, and some events come twice;
    // where it lags, a table's poll tells an older state.
    std::optional<Lateness> lateness;

private:
    struct Answer {
        HttpResponse response;
        Seconds delay;
    };

    // A state that the server told a poll, and when.
    struct Told {
        Seconds at;
        QByteArray body;
    };
    // What polls of one table are told.
    struct Polls {
        QList<Told> told; // from the oldest that a lagging reply may still tell
        Seconds lastArrival{};
    };

    Task<HttpResponse> respond(HttpRequest request) override;
    // Gives a table poll's reply the state of a while before. Returns the moment of the state that it tells,
    // and the table, if it is a table's poll.
    std::pair<Seconds, QString> lag(const Post &post, HttpResponse &response);
    void frameSent(const QString &frame) override;
    void frameReceived(const QString &frame) override;
    QList<Seconds> arrivals(const QString &frame) override;

    QHash<QString, Answer> m_answers;
    QHash<QString, QList<QByteArray>> m_queued;
    Seconds m_lastArrival{};    // of a frame from the server, under lateness
    Seconds m_lastTick{};       // of a live round's tick, which a lagging server may send behind later frames
    QSet<QString> m_liveRounds; // the namespaces that have sent a round's status
    QHash<QString, Polls> m_polls;      // by path and form, without what changes from poll to poll
    QHash<QString, QString> m_triggers; // the last that each namespace sent
    Routine m_catchingUp;
};
