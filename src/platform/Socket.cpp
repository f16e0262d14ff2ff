/*
 * Runs a Socket.IO link as a state machine: dial, join the namespace, exchange events, and dial
 * again after a loss. Connection holds the state and a single timer, so arming it for a new state
 * cancels what the old state was waiting for. Incoming frames pass through receive(), which
 * answers them, changes the state or hands an event to its handler. Losses of all kinds meet in
 * lose(), which schedules the next dial, and close() ends the cycle. Socket forwards to Connection
 * and turns outgoing records and text into JSON.
 */
#include "platform/Socket.h"

#include "platform/Log.h"
#include "platform/SocketPacket.h"

#include <QHash>

namespace {

using Type = SocketPacket::Type;

constexpr Seconds joinTimeOut = 20s;
constexpr Seconds firstRetry = 1s;
constexpr Seconds longestRetry = 5s;

// A path of /app becomes /app/socket.io/ and a path of / becomes /socket.io/. Replacing just the
// http part turns https into wss too, and leaves ws and wss alone. A query or fragment in the root
// is overwritten.
QUrl endpoint(QUrl root)
{
    root.setScheme(root.scheme().replace("http", "ws"));
    const QString path = root.path();
    root.setPath(path + (path.endsWith('/') ? "socket.io/" : "/socket.io/"));
    root.setQuery("EIO=4&transport=websocket");
    root.setFragment({});
    return root;
}

// The server pings once an interval; a ping that is later than its time-out means that the link is dead.
Seconds longestSilence(const QByteArray &handshake)
{
    // The handshake counts in milliseconds: an interval of 10000 and a time-out of 5000 allow 15 s
    // of silence. A number that is not above zero gives way to the usual value.
    const Json json = Json::parse(handshake).value_or(Json());
    const auto read = [&](const char *key, Seconds usual) {
        return json.number(key) > 0 ? Seconds(json.number(key) / 1000) : usual;
    };
    return read("pingInterval", 25s) + read("pingTimeout", 20s);
}

} // namespace

// There is a link while Connecting or Connected, and none while Closed or WaitingToRetry. write()
// uses m_link unchecked, so it belongs to the first two states.
class Socket::Connection
{
public:
    Connection(Network &network, Clock &clock, QUrl url)
        : m_network(network), m_clock(clock), m_url(std::move(url))
    {}

    State state() const { return m_state; }

    void open(const QString &nsp)
    {
        close();
        // receive() compares this with the namespace in each packet, which starts with a slash.
        m_nsp = nsp.startsWith('/') ? nsp : '/' + nsp;
        m_retryDelay = firstRetry;
        dial();
    }

    void close()
    {
        // The farewell has to be written before the link is dropped. A join that is still under
        // way is abandoned without one.
        if (m_state == State::Connected)
            write({.type = Type::Disconnect, .nsp = m_nsp});
        m_state = State::Closed;
        m_timer.cancel();
        m_link.reset();
    }

    void send(const QString &event, const QByteArray &argument)
    {
        if (m_state != State::Connected)
            return Log::check("Not connected to " + m_nsp + ", dropped " + event);
        Log::value(event, QString::fromUtf8(argument));
        write({.type = Type::Event, .nsp = m_nsp, .event = event, .data = argument});
    }

    std::function<void()> connected;
    std::function<void()> disconnected;
    QHash<QString, std::function<void(const QString &)>> handlers;

private:
    void dial()
    {
        m_state = State::Connecting;
        m_link = m_network.open(m_url, {.received = [this](const QString &frame) { receive(frame); },
                                        .closed = [this] { lose("link closed"); }});
        // One time-out covers the opening of the link, the handshake and the answer to the join.
        // On a retry this replaces the very timer whose callback is running, which Subscription
        // permits.
        m_timer = m_clock.after(joinTimeOut, [this] { lose("no answer"); });
    }

    void receive(const QString &frame)
    {
        // Any frame proves that the link is alive, even one that does not decode, so the watch
        // restarts before decoding.
        if (m_state == State::Connected)
            watchForSilence();

        const auto packet = SocketPacket::decode(frame);
        if (!packet)
            return;
        // Open, Ping and Close concern the whole link; joins, refusals and events count only for
        // the namespace that was asked for.
        const bool ours = packet->nsp == m_nsp;
        switch (packet->type) {
        case Type::Open:
            m_longestSilence = longestSilence(packet->data);
            // The handshake comes first, then this request to join, and the server's own Connect
            // packet completes the join below.
            if (m_state == State::Connecting)
                write({.type = Type::Connect, .nsp = m_nsp});
            return;
        case Type::Ping:
            return write({.type = Type::Pong});
        case Type::Pong:
            return;
        case Type::Close:
            return lose("closed by the server");
        case Type::Connect:
            // The state check keeps a repeated Connect from announcing the connection twice.
            if (ours && m_state == State::Connecting)
                join();
            return;
        case Type::Disconnect:
        case Type::ConnectError:
            if (ours)
                lose("turned away " + packet->payload());
            return;
        case Type::Event:
            if (ours && m_state == State::Connected)
                dispatch(packet->event, packet->payload());
            return;
        }
    }

    void join()
    {
        m_state = State::Connected;
        // The delay goes back to its start only after a join. A server that accepts links but
        // refuses the namespace is still retried ever more slowly.
        m_retryDelay = firstRetry;
        watchForSilence();
        Log::check("Connected to " + m_nsp);
        notify(connected);
    }

    void dispatch(const QString &event, const QString &payload)
    {
        Log::value(event, payload);
        // An event without a handler yields an empty function, which notify() skips.
        notify(handlers.value(event), payload);
    }

    void watchForSilence()
    {
        m_timer = m_clock.after(m_longestSilence, [this] { lose("silent"); });
    }

    void lose(const QString &reason)
    {
        Log::check("Lost " + m_nsp + ": " + reason);
        // The old state is kept because a failed attempt to connect must not be reported as a
        // disconnection.
        const bool wasConnected = std::exchange(m_state, State::WaitingToRetry) == State::Connected;
        m_link.reset();
        m_timer = m_clock.after(m_retryDelay, [this] { dial(); });
        // Repeated failures wait 1, 2, 4, 5 and then 5 s again.
        m_retryDelay = std::min(m_retryDelay * 2, longestRetry);
        if (wasConnected)
            notify(disconnected);
    }

    void write(const SocketPacket &packet) { m_link->send(packet.encode()); }

    // Always the last thing done, and on a copy: the handler may replace itself, or close or destroy the
    // socket.
    template <typename Handler, typename... Arguments>
    static void notify(Handler handler, const Arguments &...arguments)
    {
        if (handler)
            handler(arguments...);
    }

    Network &m_network;
    Clock &m_clock;
    const QUrl m_url;
    QString m_nsp;
    State m_state = State::Closed;
    std::unique_ptr<Link> m_link;
    // What ends the present state: the join's time-out, the silence watch or the next attempt.
    Subscription m_timer;
    Seconds m_retryDelay = firstRetry;
    // 45 s from the usual values, until a handshake brings its own.
    Seconds m_longestSilence = longestSilence({});
};

Socket::Socket(Network &network, Clock &clock, QUrl root)
    : m_connection(std::make_unique<Connection>(network, clock, endpoint(std::move(root))))
{}

Socket::~Socket()
{
    // Lets a connected socket send its Disconnect packet while the link still exists.
    close();
}

void Socket::onConnect(std::function<void()> handler)
{
    m_connection->connected = std::move(handler);
}

void Socket::onDisconnect(std::function<void()> handler)
{
    m_connection->disconnected = std::move(handler);
}

void Socket::on(const QString &event, const std::function<void(const QString &)> &handler)
{
    m_connection->handlers.insert(event, handler);
}

void Socket::open(const QString &nsp)
{
    m_connection->open(nsp);
}

void Socket::close()
{
    m_connection->close();
}

Socket::State Socket::state() const
{
    return m_connection->state();
}

void Socket::send(const QString &event, const Fields &record)
{
    m_connection->send(event, toJsonObject(record));
}

void Socket::sendText(const QString &event, const QString &text)
{
    m_connection->send(event, toJsonText(text));
}
