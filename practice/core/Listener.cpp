#include "core/Listener.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace practice {

namespace {

constexpr qint64 longestHead = qint64{16} * 1024;
constexpr qint64 longestBody = qint64{256} * 1024 * 1024; // a form may carry several photographs
constexpr QByteArrayView endOfHead = "\r\n\r\n";

// The request without its body; header names are in lower case.
std::optional<HttpRequest> readHead(const QByteArray &head)
{
    const QByteArrayList lines = head.split('\n');
    const QByteArrayList start = lines.first().split(' ');
    if (start.size() != 3 || (start[0] != "GET" && start[0] != "POST") || !start[1].startsWith('/'))
        return std::nullopt;

    HttpRequest request{start[0] == "GET" ? HttpRequest::Method::Get : HttpRequest::Method::Post,
                        QUrl::fromEncoded("http://practice" + start[1])};
    for (const QByteArray &line : lines.sliced(1)) {
        if (const qsizetype colon = line.indexOf(':'); colon > 0)
            request.headers.insert(line.first(colon).toLower(), line.sliced(colon + 1).trimmed());
    }
    request.url.setAuthority(request.headers.value("host", "practice"));
    return request;
}

// One request a connection.
void respond(QTcpSocket &client, const Server::Response &response)
{
    client.write("HTTP/1.1 " + QByteArray::number(response.status) +
                 " \r\nConnection: close\r\nContent-Type: " + response.contentType + "\r\nContent-Length: " +
                 QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
    client.disconnectFromHost();
}

} // namespace

Listener::Listener(Server &server) : m_server(server)
{
    connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
        QTcpSocket *client = m_tcp.nextPendingConnection();
        connect(client, &QTcpSocket::readyRead, this, [this, client] { read(client); });
        connect(client, &QTcpSocket::disconnected, this, [client] { client->deleteLater(); });
    });
    connect(&m_webSockets, &QWebSocketServer::newConnection, this,
            [this] { join(m_webSockets.nextPendingConnection()); });
}

// Only peeks until the request is whole, so that an upgrade reaches the WebSocket server untouched.
void Listener::read(QTcpSocket *client)
{
    const QByteArray start = client->peek(longestHead);
    const qsizetype headSize = start.indexOf(endOfHead);
    if (headSize < 0 && start.size() < longestHead)
        return;

    auto request = headSize < 0 ? std::nullopt : readHead(start.first(headSize));
    const qint64 bodySize = request ? request->headers.value("content-length").toLongLong() : -1;
    if (bodySize < 0 || bodySize > longestBody)
        return respond(*client, {400});

    if (request->url.path() == "/socket.io/" && request->headers.contains("upgrade")) {
        client->disconnect(this);
        m_webSockets.handleConnection(client);
    } else if (client->bytesAvailable() >= headSize + endOfHead.size() + bodySize) {
        request->form = client->readAll().sliced(headSize + endOfHead.size(), bodySize);
        respond(*client, m_server.handle(*request));
    }
}

void Listener::join(QWebSocket *client)
{
    client->setParent(this); // so that a listener that goes with players still at its tables takes them along
    m_links[client] = m_server.accept([client](const QString &frame) { client->sendTextMessage(frame); });

    // Queued: a write that finds the client gone must not end its link in the middle of a broadcast.
    const auto received = [this, client](const QString &frame) {
        if (m_links.contains(client))
            m_links[client]->send(frame);
    };
    const auto gone = [this, client] {
        if (m_links.erase(client) > 0)
            client->deleteLater();
    };
    connect(client, &QWebSocket::textMessageReceived, this, received, Qt::QueuedConnection);
    connect(client, &QWebSocket::disconnected, this, gone, Qt::QueuedConnection);
}

} // namespace practice
