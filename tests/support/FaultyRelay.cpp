#include "support/FaultyRelay.h"

#include <QTimer>

namespace {

QByteArray page(const QByteArray &status)
{
    const QByteArray body = "<!DOCTYPE html><html><body><h1>" + status + "</h1></body></html>";
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void closeAfterWriting(QTcpSocket &socket)
{
    socket.flush();
    socket.disconnectFromHost();
}

} // namespace

FaultyRelay::FaultyRelay()
{
    connect(&m_listener, &QTcpServer::newConnection, this, &FaultyRelay::accept);
}

FaultyRelay::~FaultyRelay()
{
    cutOff();
}

bool FaultyRelay::listen()
{
    if (!m_listener.listen(QHostAddress::LocalHost, m_port))
        return false;
    m_port = m_listener.serverPort();
    return true;
}

void FaultyRelay::spoil(Fault fault, std::chrono::milliseconds lateBy)
{
    const bool wasSilent = m_fault == Fault::Silent;
    m_fault = fault;
    m_lateBy = lateBy;
    if (wasSilent && fault != Fault::Silent) {
        for (auto pair = m_pairs.begin(); pair != m_pairs.end();)
            flush(*pair++);
    }
}

void FaultyRelay::cutOff()
{
    m_listener.close();
    while (!m_pairs.empty())
        drop(m_pairs.front());
    m_heldReply.clear();
    m_heldClient.clear();
}

int FaultyRelay::requests(const QString &text) const
{
    return int(m_requestLines.filter(text).size());
}

void FaultyRelay::accept()
{
    while (QTcpSocket *client = m_listener.nextPendingConnection()) {
        Pair &pair = m_pairs.emplace_back();
        pair.client = client;
        pair.server = new QTcpSocket(this);
        Pair *const held = &pair;
        connect(client, &QTcpSocket::readyRead, client, [this, held] { fromClient(*held); });
        connect(client, &QTcpSocket::disconnected, client, [this, held] { clientClosed(*held); });
        connect(pair.server, &QTcpSocket::connected, pair.server, [this, held] { fromClient(*held); });
        connect(pair.server, &QTcpSocket::readyRead, pair.server, [this, held] { fromServer(*held); });
        connect(pair.server, &QTcpSocket::disconnected, pair.server, [this, held] {
            held->serverClosed = true;
            replyEnded(*held);
        });
        connect(pair.server, &QTcpSocket::errorOccurred, pair.server, [this, held](auto error) {
            if (error != QAbstractSocket::RemoteHostClosedError)
                drop(*held); // refused: the client sees its connection reset
        });
        pair.server->connectToHost(QHostAddress::LocalHost, m_serverPort);
    }
}

void FaultyRelay::fromClient(Pair &pair)
{
    if (pair.client)
        pair.toServer += pair.client->readAll();
    const bool ready = pair.server && pair.server->state() == QAbstractSocket::ConnectedState;
    if (!ready || m_fault == Fault::Silent || pair.toServer.isEmpty())
        return;
    if (!pair.counted) {
        const qsizetype end = pair.toServer.indexOf("\r\n");
        if (end < 0)
            return;
        const QByteArray line = pair.toServer.first(end);
        pair.counted = true;
        pair.isWebSocket = line.contains("/socket.io/") && pair.toServer.toLower().contains("upgrade:");
        m_requestLines.append(QString::fromLatin1(line));
    }
    pair.server->write(std::exchange(pair.toServer, {}));
}

void FaultyRelay::clientClosed(Pair &pair)
{
    // As over TCP, what the client wrote before it closed still reaches the server, unless the link is
    // silent.
    fromClient(pair);
    if (QPointer<QTcpSocket> server = pair.server;
        server && m_fault != Fault::Silent && server->state() == QAbstractSocket::ConnectedState) {
        pair.server.clear();
        server->disconnect();
        connect(server, &QTcpSocket::disconnected, server, &QObject::deleteLater);
        server->disconnectFromHost();
    }
    drop(pair);
}

void FaultyRelay::fromServer(Pair &pair)
{
    const QByteArray bytes = pair.server->readAll();
    if (m_fault == Fault::Silent || (!pair.isWebSocket && m_fault != Fault::None)) {
        pair.fromServer += bytes; // a reply is spoilt once it is whole
    } else if (m_fault == Fault::Late) {
        deliver(pair.client, bytes, false);
    } else if (pair.client) {
        pair.client->write(std::exchange(pair.fromServer, {}) + bytes);
    }
}

void FaultyRelay::replyEnded(Pair &pair)
{
    if (!pair.client || m_fault == Fault::Silent)
        return;
    QByteArray reply = std::exchange(pair.fromServer, {});
    QTcpSocket &client = *pair.client;
    switch (pair.isWebSocket ? Fault::None : m_fault) {
    case Fault::None:
    case Fault::Silent:
        client.write(reply);
        return closeAfterWriting(client);
    case Fault::Late:
        return deliver(pair.client, reply, true);
    case Fault::Reordered:
        if (m_heldClient) {
            client.write(reply);
            closeAfterWriting(client);
            m_heldClient->write(std::exchange(m_heldReply, {}));
            closeAfterWriting(*m_heldClient);
            m_heldClient.clear();
        } else {
            m_heldClient = pair.client;
            m_heldReply = reply;
            // Without a next reply, this one comes late after all.
            QTimer::singleShot(m_lateBy, this, [this, client = pair.client] {
                if (client && client == m_heldClient) {
                    client->write(std::exchange(m_heldReply, {}));
                    closeAfterWriting(*client);
                    m_heldClient.clear();
                }
            });
        }
        return;
    case Fault::CutShort:
        client.write(reply.first(reply.size() / 2));
        return closeAfterWriting(client);
    case Fault::Html:
        client.write(page("200 OK"));
        return closeAfterWriting(client);
    case Fault::ErrorPage:
        client.write(page("502 Bad Gateway"));
        return closeAfterWriting(client);
    }
}

void FaultyRelay::deliver(QPointer<QTcpSocket> client, QByteArray bytes, bool thenClose)
{
    QTimer::singleShot(m_lateBy, this, [client, bytes, thenClose] {
        if (!client || client->state() != QAbstractSocket::ConnectedState)
            return;
        client->write(bytes);
        if (thenClose)
            closeAfterWriting(*client);
    });
}

void FaultyRelay::flush(Pair &pair)
{
    fromClient(pair);
    if (pair.client && !pair.fromServer.isEmpty())
        pair.client->write(std::exchange(pair.fromServer, {}));
    if (pair.serverClosed && pair.client)
        closeAfterWriting(*pair.client);
}

void FaultyRelay::drop(Pair &pair)
{
    for (const QPointer<QTcpSocket> &socket : {pair.client, pair.server}) {
        if (socket) {
            socket->disconnect();
            socket->abort();
            socket->deleteLater();
        }
    }
    m_pairs.erase(find(pair));
}

std::list<FaultyRelay::Pair>::iterator FaultyRelay::find(const Pair &pair)
{
    return std::ranges::find_if(m_pairs, [&](const Pair &each) { return &each == &pair; });
}
