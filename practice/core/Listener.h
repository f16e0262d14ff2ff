#pragma once

#include "core/Server.h"

#include <QTcpServer>
#include <QWebSocketServer>

namespace practice {

// Puts a Server on real HTTP and WebSocket, both on one loopback port. It must go before the server does.
class Listener : public QObject
{
public:
    explicit Listener(Server &server);

    // Port 0 takes any free one.
    [[nodiscard]] bool listen(quint16 port = 0) { return m_tcp.listen(QHostAddress::LocalHost, port); }
    QString error() const { return m_tcp.errorString(); }
    QString address() const { return QString("http://127.0.0.1:%1").arg(m_tcp.serverPort()); }

private:
    void read(QTcpSocket *client);
    void join(QWebSocket *client);

    Server &m_server;
    QTcpServer m_tcp;
    QWebSocketServer m_webSockets{"practice", QWebSocketServer::NonSecureMode};
    std::map<QWebSocket *, std::unique_ptr<Link>> m_links;
};

} // namespace practice
