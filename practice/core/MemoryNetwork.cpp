/*
 * Carries requests and link frames between a client and a server as delayed calls on the clock
 * they share. A request waits one latency, is handled by the server, and waits another before its
 * answer is delivered. Each link is a Wire with the client's callbacks on one side and the
 * server's link on the other, and cut() ends both sides.
 */
#include "core/MemoryNetwork.h"

namespace practice {

struct MemoryNetwork::Wire {
    Link::Events client; // emptied when the client lets go
    std::unique_ptr<Link> server;
};

class MemoryNetwork::ClientEnd final : public Link
{
public:
    ClientEnd(MemoryNetwork &network, std::shared_ptr<Wire> wire)
        : m_network(network), m_wire(std::move(wire))
    {}

    ~ClientEnd() override
    {
        // The client hears nothing more from here on, not even that the link closed. The server's
        // end goes one latency later, so the call holds the network and the wire, not this object.
        m_wire->client = {};
        m_network.after(latency, [&network = m_network, wire = m_wire] { network.cut(wire); });
    }

    void send(const QString &text) override
    {
        m_network.frameSent(text);
        m_network.after(latency, [&network = m_network, wire = m_wire, text] {
            if (wire->server)
                network.m_serverClock.charge([&] { wire->server->send(text); });
        });
    }

private:
    MemoryNetwork &m_network;
    std::shared_ptr<Wire> m_wire;
};

MemoryNetwork::MemoryNetwork(Server &server, ServerClock &serverClock)
    : Scope(serverClock.shared()), m_server(server), m_serverClock(serverClock)
{}

MemoryNetwork::~MemoryNetwork()
{
    dropLinks();
}

Subscription MemoryNetwork::send(const HttpRequest &request, std::function<void(HttpResponse)> done)
{
    // An aborted request has left the client, so the server still gets it.
    const auto waiting = std::make_shared<std::function<void(HttpResponse)>>(std::move(done));
    ++m_openRequests;
    exchange(request, waiting);
    return Subscription([this, waiting] {
        // Delivery and cancelling both empty the shared function, and the one that finds it full
        // lowers the count, so a request is counted down once.
        if (std::exchange(*waiting, {}))
            --m_openRequests;
    });
}

Routine MemoryNetwork::exchange(HttpRequest request, std::shared_ptr<std::function<void(HttpResponse)>> done)
{
    const HttpResponse response = co_await respond(request);
    co_await wait(latency);
    if (const auto deliver = std::exchange(*done, {})) {
        --m_openRequests;
        deliver(response);
    }
}

Task<HttpResponse> MemoryNetwork::respond(HttpRequest request)
{
    co_await wait(latency);
    // Looked at after the wait, so a request already on its way fails too.
    if (offline)
        co_return {TransferError::Connection};
    const Server::Response response = m_serverClock.charge([&] { return m_server.handle(request); });
    co_return {response.status == 200 ? TransferError::None : TransferError::Protocol, response.body};
}

std::unique_ptr<Link> MemoryNetwork::open(const QUrl &, Link::Events events)
{
    const auto wire = std::make_shared<Wire>(Wire{std::move(events)});
    m_wires.append(wire);
    if (offline) {
        after(latency, [this, wire] { cut(wire); });
    } else {
        wire->server = m_serverClock.charge([&] {
            // Weak, because the wire owns the server's link, which holds this callback: a shared
            // pointer would keep both alive in a ring.
            return m_server.accept([this, weak = std::weak_ptr(wire)](const QString &frame) {
                for (const Seconds delay : arrivals(frame)) {
                    after(delay, [this, weak, frame] {
                        const auto open = weak.lock();
                        // A copy, so that the function survives its own call even if the client
                        // lets go of the link in it.
                        if (const auto received = open ? open->client.received : nullptr) {
                            frameReceived(frame);
                            received(frame);
                        }
                    });
                }
            });
        });
    }
    return std::make_unique<ClientEnd>(*this, wire);
}

void MemoryNetwork::dropLinks()
{
    // Goes through a copy, as cut() takes wires off the list.
    for (const auto &wire : QList(m_wires))
        cut(wire);
}

void MemoryNetwork::cut(const std::shared_ptr<Wire> &wire)
{
    m_wires.removeOne(wire);
    m_serverClock.charge([&] { wire->server.reset(); });
    // Emptied before the call, so a second cut of the same wire does not report the closing again.
    if (const auto closed = std::exchange(wire->client, {}).closed)
        closed();
}

} // namespace practice
