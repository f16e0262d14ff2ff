#pragma once

#include "core/Accounts.h"
#include "platform/Json.h"

namespace practice {

// One client in one namespace. It is gone after the channel's onLeave, so keep player ids, not peers.
struct Peer {
    std::function<void(const QString &event, const QJsonValue &payload)> send;
    QString playerId; // set by its first event with a valid identity
};

// A Socket.IO namespace.
class Channel
{
public:
    explicit Channel(Accounts &accounts) : m_accounts(accounts) {}
    Q_DISABLE_COPY_MOVE(Channel)

    std::function<void(Peer &)> onJoin;
    std::function<void(Peer &)> onLeave;

    void on(const QString &event, const std::function<void(Peer &, const Json &)> &handler);
    // For an event that carries `user_id` and `token`. A wrong pair is answered with 411 under the same
    // event.
    void onPlayer(const QString &event, std::function<void(Peer &, Player &, const Json &)> handler);

    void broadcast(const QString &event, const QJsonValue &payload) const;
    void sendTo(const QString &playerId, const QString &event, const QJsonValue &payload) const;
    bool isEmpty() const { return m_peers.isEmpty(); }

    // From the link that the peer is on.
    void join(Peer &peer);
    void leave(Peer &peer);
    void receive(Peer &peer, const QString &event, const QString &payload);

private:
    Accounts &m_accounts;
    QList<Peer *> m_peers;
    QHash<QString, std::function<void(Peer &, const Json &)>> m_handlers;
};

} // namespace practice
