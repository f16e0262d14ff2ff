#include "games/table/TableLink.h"

#include "app/InternetCheck.h"
#include "app/Router.h"

namespace table {

namespace {

constexpr Seconds patienceWithLeaving = 3s;

} // namespace

TableLink::TableLink(Controller *owner, Protocol protocol)
    : Controller(owner), m_protocol(std::move(protocol))
{
    m_socket.onDisconnect([this] { m_disconnected = true; });
    m_socket.on(m_protocol.joinEvent, [this](const QString &payload) { readJoinReply(payload); });
    m_socket.on("trigger", [this](const QString &text) {
        if (text != "call_status")
            m_gameId = text;
        poll();
    });
    m_socket.on(m_protocol.timerEvent, [this](const QString &text) {
        emit timerHeard(text);
        if (const auto seconds = parseInteger(text))
            emit timerTicked(*seconds);
    });
    m_socket.on("leave-table", [this](const QString &payload) { readLeaveReply(payload); });
}

void TableLink::open(const Fields &choice)
{
    m_socket.onConnect([this, choice] {
        m_disconnected = false;
        m_joinAnswered = false;
        send(m_protocol.joinEvent, choice);
    });
    m_socket.open(m_protocol.nsp);
}

void TableLink::send(const QString &event, const Fields &more)
{
    m_socket.send(event, identity() + more);
}

void TableLink::readJoinReply(const QString &payload)
{
    const auto json = Json::parse(payload);
    if (!json)
        return;
    const QList<Json> rows = (*json)["table_data"].items();
    SocketResponse reply{json->integer("code"), json->text("message")};
    reply.repeated = std::exchange(m_joinAnswered, true);
    if (!rows.isEmpty())
        reply.tableId = rows.first().text(m_protocol.tableIdKey);
    if (reply.code != ReplyCode::Refused && !reply.tableId.value_or("").isEmpty())
        m_tableId = *reply.tableId;
    emit joinAnswered(reply);
}

Routine TableLink::poll()
{
    const int asked = ++m_pollsAsked;
    const auto status = co_await post<Json>(m_protocol.statusPath, {{"user_id", session().id},
                                                                    {m_protocol.tableIdField, *m_tableId},
                                                                    {"game_id", m_gameId},
                                                                    {"token", session().token}});
    if (!status)
        co_return;
    const QString game = status->text("active_game_id");
    if (asked < m_newestReported && !isNewsWhenOvertaken(*status, game))
        co_return;
    m_newestReported = std::max(m_newestReported, asked);
    if (!namesNoGame(game))
        m_gamesReported.insert(game);
    emit polled(*status);
}

// The server may take the polls in another order than they were asked in, so an earlier poll's reply can be
// the newer: one that names a game no reply has named yet. And an end of the player's seat or session holds,
// whatever came before it.
bool TableLink::isNewsWhenOvertaken(const Json &status, const QString &game) const
{
    const int code = status.integer("code");
    if (code == ReplyCode::NotAtTable || code == ReplyCode::SessionEnded)
        return true;
    return !namesNoGame(game) && !m_gamesReported.contains(game);
}

void TableLink::leave()
{
    send("leave-table");
    if (!m_askedToLeaveAt)
        m_askedToLeaveAt = clock().now();
    // Neither a dead link nor a server that has not answered for a while may hold the player at the table.
    if (!m_socket.isConnected() || clock().now() - *m_askedToLeaveAt >= patienceWithLeaving)
        goHome();
}

void TableLink::readLeaveReply(const QString &payload)
{
    if (!m_protocol.leaveMayBeRefused)
        return goHome();
    const auto json = Json::parse(payload);
    if (!json)
        return;
    if (json->integer("code") == ReplyCode::Ok)
        return goHome();
    // A refusal is an answer: the next press asks again, and the patience starts again from it.
    m_askedToLeaveAt.reset();
}

Routine TableLink::leaveRefused(QString message)
{
    toast(message);
    co_await wait(1500ms);
    leave();
}

void TableLink::leaveTimedOut()
{
    services().internetCheck.timeoutFromGame = true;
    leave();
}

void TableLink::goHome()
{
    m_socket.close();
    router().load(homeScene);
}

} // namespace table
