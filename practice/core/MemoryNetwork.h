#pragma once

#include "core/Server.h"

namespace practice {

// Joins a client to a server in the same process, with a short delay each way on their common clock.
class MemoryNetwork : public Network, public Scope
{
public:
    static constexpr Seconds latency = 10ms;

    explicit MemoryNetwork(Server &server);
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

    Server &m_server;

private:
    struct Wire;
    class ClientEnd;

    Routine exchange(HttpRequest request, std::shared_ptr<std::function<void(HttpResponse)>> done);
    void cut(const std::shared_ptr<Wire> &wire);

    QList<std::shared_ptr<Wire>> m_wires;
    qsizetype m_openRequests = 0;
};

} // namespace practice
