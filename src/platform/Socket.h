#pragma once

#include "platform/Clock.h"
#include "platform/Fields.h"
#include "platform/Json.h"
#include "platform/Network.h"

// A Socket.IO client on one namespace. It reconnects with back-off until it is closed, and may be closed or
// destroyed from inside its own handlers.
class Socket
{
public:
    enum class State { Closed, Connecting, Connected, WaitingToRetry };

    // `root` is the server's http(s) or ws(s) address.
    Socket(Network &network, Clock &clock, QUrl root);
    Q_DISABLE_COPY_MOVE(Socket)
    ~Socket();

    // After every successful join of the namespace, reconnects included.
    void onConnect(std::function<void()> handler);
    // When a connected link is lost; never because of close().
    void onDisconnect(std::function<void()> handler);
    // One handler an event; a later one replaces it. The payload is text whatever JSON type it travelled as.
    void on(const QString &event, const std::function<void(const QString &payload)> &handler);

    // As on(), for a payload that is a JSON record. Any other payload is dropped.
    template <typename Record>
    void onRecord(const QString &event, std::function<void(const Record &)> handler)
    {
        on(event, [handler = std::move(handler)](const QString &payload) {
            if (const auto json = Json::parse(payload))
                handler(Record::read(*json));
        });
    }

    // Closes first if it is open, so that one Socket can move between namespaces.
    void open(const QString &nsp);
    void close();
    State state() const;
    bool isConnected() const { return state() == State::Connected; }

    // Emits. While the link is down they are dropped, not queued: a stale move must not reach a later turn.
    void send(const QString &event, const Fields &record);
    void sendText(const QString &event, const QString &text);

private:
    class Connection;
    std::unique_ptr<Connection> m_connection;
};
