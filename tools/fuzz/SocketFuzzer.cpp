// Plays a hostile server to a Socket. Each line of the input is a frame; an empty one lets time pass, and "!"
// breaks the link.

#include "platform/Log.h"
#include "platform/Socket.h"
#include "platform/SocketPacket.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Server final : Network {
    struct End final : Link {
        explicit End(Server &server) : server(server) {}
        ~End() override { server.events.reset(); }
        void send(const QString &frame) override { require(SocketPacket::decode(frame).has_value()); }

        Server &server;
    };

    Subscription send(const HttpRequest &, std::function<void(HttpResponse)>) override { return {}; }

    std::unique_ptr<Link> open(const QUrl &, Link::Events linkEvents) override
    {
        require(!events); // never two links at once
        events = std::move(linkEvents);
        return std::make_unique<End>(*this);
    }

    std::optional<Link::Events> events;
};

void checkRoundTrip(const QString &frame)
{
    const auto packet = SocketPacket::decode(frame);
    if (!packet || packet->type != SocketPacket::Type::Event)
        return;
    const auto again = SocketPacket::decode(packet->encode());
    require(again && again->nsp == packet->nsp && again->payload() == packet->payload());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    ManualClock clock;
    Server server;
    auto socket = std::make_unique<Socket>(server, clock, QUrl("http://host"));
    socket->on("echo",
               [&](const QString &payload) { socket->sendText("echo", Log::withoutSecrets(payload)); });
    socket->on("record", [&](const QString &payload) {
        const Json json = Json::parse(payload).value_or(Json());
        socket->send("record", {{"id", json.integer("token")}, {"cards", json.texts("cards").join(',')}});
    });
    socket->on("move", [&](const QString &) { socket->open("/game"); });
    socket->on("leave", [&](const QString &) { socket.reset(); });
    socket->open("/game");

    for (const QString &frame : QString::fromUtf8(data, size).split('\n')) {
        checkRoundTrip(frame);
        if (frame.isEmpty())
            clock.advance(10s);
        else if (const auto events = server.events)
            frame == "!" ? events->closed() : events->received(frame);
        // An open socket is always waiting for something, or it could hang for ever.
        require(clock.pendingCalls() == (socket ? 1 : 0));
    }
    return 0;
}
