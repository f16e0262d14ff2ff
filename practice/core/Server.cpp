/*
 * Answers HTTP requests and talks Socket.IO with clients. handle() takes a POST to its route,
 * where the token header is checked before the handler runs, and a GET to a picture folder.
 * accept() makes a link that decodes frames, keeps one Peer for each namespace joined and hands
 * events to that namespace's Channel, whose replies go back encoded through the peer. Routes,
 * folders and namespaces have to be registered before a client asks for them, or it gets a 404 or
 * a connect error.
 */
#include "core/Server.h"

#include "platform/Fields.h"
#include "platform/SocketPacket.h"

namespace practice {

QJsonObject answer(int code, const QString &message, QJsonObject members)
{
    // Inserted last, so these two win over members of the same name.
    members.insert("code", code);
    members.insert("message", message);
    return members;
}

QJsonObject success(QJsonObject members)
{
    return answer(200, "Success", std::move(members));
}

QJsonObject refusal(const QString &message)
{
    return answer(406, message);
}

QJsonObject invalidUser()
{
    return answer(411, "Invalid User");
}

class Server::ClientLink final : public Link, public Scope
{
    using enum SocketPacket::Type;

public:
    ClientLink(Server &server, std::function<void(const QString &)> toClient)
        : Scope(server.clock()), m_server(server), m_toClient(std::move(toClient))
    {
        // Sent while the link is still being made, so `toClient` gets its first frame before
        // accept() has returned.
        reply({.type = Open,
               .data = R"({"sid":"practice","upgrades":[],"pingInterval":25000,"pingTimeout":20000})"});
        every(25s, [this] { reply({.type = Ping}); });
    }

    ~ClientLink() override
    {
        // Each leave() takes its peer out of the map, which ends the loop and lets every joined
        // channel run its onLeave.
        while (!m_peers.empty())
            leave(m_peers.begin()->first);
    }

    void send(const QString &frame) override
    {
        const auto packet = SocketPacket::decode(frame);
        if (!packet)
            return;
        if (packet->type == Connect)
            join(packet->nsp);
        else if (packet->type == Disconnect)
            leave(packet->nsp);
        else if (packet->type == Event && m_peers.contains(packet->nsp))
            m_server.channel(packet->nsp).receive(m_peers[packet->nsp], packet->event, packet->payload());
    }

private:
    void reply(const SocketPacket &packet) const { m_toClient(packet.encode()); }

    void join(const QString &nsp)
    {
        // Looked up directly, because channel() would open the namespace that the client names.
        if (!m_server.m_channels.contains(nsp))
            return reply({.type = ConnectError, .nsp = nsp, .data = R"({"message":"Invalid namespace"})"});
        // A client that joins twice leaves first, so the channel never holds two entries for one
        // peer.
        leave(nsp);
        reply({.type = Connect, .nsp = nsp, .data = R"({"sid":"practice"})"});
        // The channel keeps a pointer to this peer, which is good because entries of a std::map do
        // not move when others come or go.
        Peer &peer = m_peers[nsp];
        peer.send = [this, nsp](const QString &event, const QJsonValue &payload) {
            reply({.type = Event, .nsp = nsp, .event = event, .data = toJsonText(payload)});
        };
        m_server.channel(nsp).join(peer);
    }

    void leave(const QString &nsp)
    {
        // The extracted node keeps the peer alive until the channel's onLeave has returned.
        if (const auto joined = m_peers.extract(nsp))
            m_server.channel(joined.key()).leave(joined.mapped());
    }

    Server &m_server;
    std::function<void(const QString &)> m_toClient;
    std::map<QString, Peer> m_peers;
};

Server::Server(Clock &clock, Options options)
    : Scope(clock), random(options.seed), accounts(clock, random), m_options(std::move(options))
{}

Server::~Server()
{
    // Routines stop while the parts still exist. The parts then go in reverse order, so a part may
    // rely on those added before it.
    stopRoutines();
    while (!m_parts.empty())
        m_parts.pop_back();
}

void Server::post(const QString &path, Handler handler, Key key)
{
    m_routes.insert(path, {std::move(handler), key});
}

void Server::postForPlayer(const QString &path, PlayerHandler handler, Key key)
{
    const auto checked = [this, handler = std::move(handler)](const Json &form) {
        Player *player = accounts.authenticate(form.text("user_id"), form.text("token"));
        return player ? handler(*player, form) : invalidUser();
    };
    post(path, checked, key);
}

void Server::get(const QString &folder, const std::function<QByteArray(const QString &)> &picture)
{
    m_folders.insert(folder, picture);
}

Channel &Server::channel(const QString &nsp)
{
    // Makes a channel only if there is none. References handed out earlier stay valid when more
    // are opened.
    return m_channels.try_emplace(nsp, accounts).first->second;
}

Server::Response Server::handle(const HttpRequest &request)
{
    origin = request.url.resolved(QUrl("/"));
    // Extra slashes do not matter: "//api/User/login/" becomes "api/User/login".
    const QString path = request.url.path().split('/', Qt::SkipEmptyParts).join('/');
    if (request.method == HttpRequest::Method::Post)
        return handlePost(path, request);

    // "data/post/a.png" splits at 10 into the folder "data/post/" and the name "a.png". A path
    // without a slash gives 0, an empty folder and the whole path as name.
    const qsizetype nameAt = path.lastIndexOf('/') + 1;
    const auto folder = m_folders.value(path.first(nameAt));
    const QByteArray picture = folder ? folder(path.sliced(nameAt)) : QByteArray();
    return picture.isEmpty() ? Response{404} : Response{200, "image/png", picture};
}

Server::Response Server::handlePost(const QString &path, const HttpRequest &request)
{
    const Route route = m_routes.value(path);
    if (!route.handler)
        return {404};

    QString token;
    for (const auto &[name, value] : request.headers.asKeyValueRange()) {
        // Header names may come in any case, so they are compared in lower case.
        if (name.toLower() == "token")
            token = QString::fromUtf8(value);
    }
    QJsonObject form;
    for (const auto &[key, value] : fromForm(request.form))
        form.insert(key, value);

    const bool admitted =
        token == (route.key == Key::Aviator ? m_options.aviatorToken : m_options.accessToken);
    // A wrong access token is still HTTP 200, with the 401 as the code in the body. Only an
    // unknown path changes the HTTP status.
    return {200, "application/json",
            toJsonText(admitted ? route.handler(Json(form)) : answer(401, "Invalid access token"))};
}

std::unique_ptr<Link> Server::accept(std::function<void(const QString &)> toClient)
{
    return std::make_unique<ClientLink>(*this, std::move(toClient));
}

} // namespace practice
