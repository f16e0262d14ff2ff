#pragma once

#include "core/Server.h"
#include "core/ServerClock.h"

namespace practice {

// Joins a client to a server in the same process, with a short delay each way on their common clock. What
// reaches the server is charged to the server's clock.
class MemoryNetwork : public Network, public Scope
{
public:
    static constexpr Seconds latency = 10ms;

    // The server runs on `serverClock`, and the client on the clock that it shares.
    MemoryNetwork(Server &server, ServerClock &serverClock);
    ~MemoryNetwork() override;

    Subscription send(const HttpRequest &request, std::function<void(HttpResponse)> done) override;
    std::unique_ptr<Link> open(const QUrl &url, Link::Events events) override;

    // Cuts every link, as a lost connection would.
    void dropLinks();
    qsizetype openLinks() const { return m_wires.size(); }
    qsizetype openRequests() const { return m_openRequests; }

    // While set, requests and new links fail.
    bool offline = false;

protected:
    // What the server says to a request, and when. Tests put their own answers in.
    virtual Task<HttpResponse> respond(HttpRequest request);
    virtual void frameSent(const QString &) {}
    virtual void frameReceived(const QString &) {}
    // When a frame from the server reaches the client, once for each entry.
    virtual QList<Seconds> arrivals(const QString &) { return {latency}; }

    Server &m_server;
    ServerClock &m_serverClock;

private:
    struct Wire;
    class ClientEnd;

    Routine exchange(HttpRequest request, std::shared_ptr<std::function<void(HttpResponse)>> done);
    void cut(const std::shared_ptr<Wire> &wire);

    QList<std::shared_ptr<Wire>> m_wires;
    qsizetype m_openRequests = 0;
};

} // namespace practice
