/*
 * Routes the named events of one namespace's clients to handlers and sends events back. A peer
 * joins first, then its events come in through receive(). A handler set with onPlayer() runs only
 * after the identity in the payload is checked, and that check puts the player's id on the peer,
 * which sendTo() later matches.
 */
#include "core/Channel.h"

#include "core/Server.h"

namespace practice {

void Channel::on(const QString &event, const std::function<void(Peer &, const Json &)> &handler)
{
    m_handlers.insert(event, handler);
}

void Channel::onPlayer(const QString &event, std::function<void(Peer &, Player &, const Json &)> handler)
{
    on(event, [this, event, handler = std::move(handler)](Peer &peer, const Json &payload) {
        Player *player = m_accounts.authenticate(payload.text("user_id"), payload.text("token"));
        if (!player)
            return peer.send(event, invalidUser());
        peer.playerId = player->id;
        handler(peer, *player, payload);
    });
}

void Channel::broadcast(const QString &event, const QJsonValue &payload) const
{
    for (const Peer *peer : m_peers)
        peer->send(event, payload);
}

void Channel::sendTo(const QString &playerId, const QString &event, const QJsonValue &payload) const
{
    for (const Peer *peer : m_peers) {
        if (peer->playerId == playerId)
            peer->send(event, payload);
    }
}

void Channel::join(Peer &peer)
{
    m_peers.append(&peer);
    if (onJoin)
        onJoin(peer);
}

void Channel::leave(Peer &peer)
{
    // Taken off the list first, so a broadcast made in onLeave no longer reaches this peer.
    m_peers.removeOne(&peer);
    if (onLeave)
        onLeave(peer);
}

void Channel::receive(Peer &peer, const QString &event, const QString &payload)
{
    // An event without a handler is dropped, and a payload that does not parse reaches the handler
    // as plain text.
    if (const auto handler = m_handlers.value(event))
        handler(peer, Json::parse(payload).value_or(Json(payload)));
}

} // namespace practice
