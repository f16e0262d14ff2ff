/*
 * Relays each accepted client over a connection of its own to the server, and spoils the traffic
 * as the current fault says. Bytes from the client wait in their pair until the server's side is
 * connected, then pass on. Bytes from the server pass at once, wait in the pair until the server
 * closes, or go out through timers. The pairs live in a list whose elements keep their address, as
 * the sockets' handlers point to them; dropping a pair therefore first cuts those handlers off.
 */
#include "support/FaultyRelay.h"

#include <QTimer>

namespace {

QByteArray page(const QByteArray &status)
{
    const QByteArray body = "<!DOCTYPE html><html><body><h1>" + status + "</h1></body></html>";
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// disconnectFromHost() still sends what is waiting to be written, where abort() would discard it.
void closeAfterWriting(QTcpSocket &socket)
{
    socket.flush();
    socket.disconnectFromHost();
}

// The length of the WebSocket frame at the start of `bytes` that the server sent, unmasked; 0 until it is
// whole.
qsizetype frameLength(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return 0;
    const auto second = quint8(bytes[1]) & 0x7f;
    // The low seven bits are the length itself up to 125; 126 announces two more bytes of length,
    // 127 eight more.
    const qsizetype header = second == 126 ? 4 : second == 127 ? 10 : 2;
    if (bytes.size() < header)
        return 0;
    quint64 payload = second;
    if (header > 2) {
        payload = 0;
        // The length comes with its highest byte first: 01 00 after a 126 gives 256, and with the
        // header of 4 a frame of 260 bytes.
        for (qsizetype i = 2; i < header; ++i)
            payload = payload << 8 | quint8(bytes[i]);
    }
    return bytes.size() >= header + qsizetype(payload) ? header + qsizetype(payload) : 0;
}

// A whole text frame that carries a Socket.IO event: "42" and what follows.
bool isEvent(const QByteArray &frame)
{
    const auto second = quint8(frame[1]) & 0x7f;
    const qsizetype header = second == 126 ? 4 : second == 127 ? 10 : 2;
    // 0x81 is a text frame that is complete in itself. The caller must pass a whole frame, since
    // the first two bytes are read unchecked.
    return quint8(frame[0]) == 0x81 && frame.mid(header, 2) == "42";
}

} // namespace

FaultyRelay::FaultyRelay()
{
    m_clock.start();
    connect(&m_listener, &QTcpServer::newConnection, this, &FaultyRelay::accept);
}

FaultyRelay::~FaultyRelay()
{
    // Done while the pairs still exist, so that no socket calls a handler for a pair already
    // destroyed.
    cutOff();
}

bool FaultyRelay::listen()
{
    // Port 0 lets the system choose; the choice is kept for the next call.
    if (!m_listener.listen(QHostAddress::LocalHost, m_port))
        return false;
    m_port = m_listener.serverPort();
    return true;
}

void FaultyRelay::spoil(Fault fault, std::chrono::milliseconds lateBy)
{
    const bool wasSilent = m_fault == Fault::Silent;
    // Set before the flush, because fromClient() passes nothing on while the fault is Silent. What
    // was held goes out as it is, even if the new fault would spoil it.
    m_fault = fault;
    m_lateBy = lateBy;
    if (wasSilent && fault != Fault::Silent) {
        for (auto pair = m_pairs.begin(); pair != m_pairs.end();)
            flush(*pair++);
    }
}

void FaultyRelay::cutOff()
{
    // Closed first, so that no new connection comes in while the pairs are dropped.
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
        // The handlers keep this pointer. It stays valid while other pairs come and go, because a
        // list doesn't move its elements.
        Pair *const held = &pair;
        connect(client, &QTcpSocket::readyRead, client, [this, held] { fromClient(*held); });
        connect(client, &QTcpSocket::disconnected, client, [this, held] { clientClosed(*held); });
        // The client may have written before the server's side was up; this sends on what has
        // waited.
        connect(pair.server, &QTcpSocket::connected, pair.server, [this, held] { fromClient(*held); });
        connect(pair.server, &QTcpSocket::readyRead, pair.server, [this, held] { fromServer(*held); });
        connect(pair.server, &QTcpSocket::disconnected, pair.server, [this, held] {
            held->serverClosed = true;
            replyEnded(*held);
        });
        connect(pair.server, &QTcpSocket::errorOccurred, pair.server, [this, held](auto error) {
            // The server closing its side is the normal end of a reply, and the disconnected
            // handler deals with it.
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
    // The bytes stay in the pair; a later read, the connection to the server or the end of the
    // silence brings them here again.
    if (!ready || m_fault == Fault::Silent || pair.toServer.isEmpty())
        return;
    // Done once for each connection, and not before the request line is whole, so a line that
    // arrives in pieces is counted once.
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
        // Taken out of the pair so that drop() doesn't abort it. Its handlers point to the pair
        // and must go, and deleteLater is connected after that, or it would be removed with them.
        // The socket then closes in its own time.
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
    if (pair.isWebSocket && m_fault == Fault::Scrambled) {
        pair.fromServer += bytes;
        scrambleFrames(pair);
    } else if (m_fault == Fault::Silent || (!pair.isWebSocket && m_fault != Fault::None)) {
        pair.fromServer += bytes; // a reply is spoilt once it is whole
    } else if (m_fault == Fault::Late) {
        // Only a WebSocket's bytes get here: replies under any fault were caught by the branch
        // above.
        deliver(pair.client, bytes, false);
    } else if (pair.client) {
        // Bytes held earlier go first, to keep the order.
        pair.client->write(std::exchange(pair.fromServer, {}) + bytes);
    }
}

void FaultyRelay::replyEnded(Pair &pair)
{
    // Under Silent the reply stays in the pair, and `serverClosed` tells flush() to close the
    // client later.
    if (!pair.client || m_fault == Fault::Silent)
        return;
    QByteArray reply = std::exchange(pair.fromServer, {});
    QTcpSocket &client = *pair.client;
    // A WebSocket has no reply to spoil, so its remaining bytes are passed on and it is closed.
    switch (pair.isWebSocket ? Fault::None : m_fault) {
    case Fault::None:
    case Fault::Silent:
        client.write(reply);
        return closeAfterWriting(client);
    case Fault::Late:
        return deliver(pair.client, reply, true);
    case Fault::Scrambled:
        return deliver(pair.client, reply, true, draw(m_lateBy));
    case Fault::Reordered:
        // The second of two replies overtakes the first: A is held, B arrives, and the clients get
        // B, then A. A third one would be held again.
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
                // By now the held reply may have gone out behind a later one, and the place may
                // belong to another client.
                if (client && client == m_heldClient) {
                    client->write(std::exchange(m_heldReply, {}));
                    closeAfterWriting(*client);
                    m_heldClient.clear();
                }
            });
        }
        return;
    case Fault::CutShort:
        // Half of everything, headers included: of 200 bytes, 100 are sent, while a Content-Length
        // among them still names the full size.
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
    deliver(std::move(client), std::move(bytes), thenClose, m_lateBy);
}

void FaultyRelay::deliver(QPointer<QTcpSocket> client, QByteArray bytes, bool thenClose,
                          std::chrono::milliseconds after)
{
    // The timer belongs to the relay and not to the pair, which may be gone by then; the QPointer
    // is null once the socket has been deleted.
    QTimer::singleShot(after, Qt::PreciseTimer, this, [client, bytes, thenClose] {
        if (!client || client->state() != QAbstractSocket::ConnectedState)
            return;
        client->write(bytes);
        if (thenClose)
            closeAfterWriting(*client);
    });
}

// Passes the answer to the upgrade at once, then each whole frame after its own hold or after the frame
// before it, whichever is later; some events once more, later.
void FaultyRelay::scrambleFrames(Pair &pair)
{
    if (!pair.upgraded) {
        const qsizetype end = pair.fromServer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        pair.upgraded = true;
        // The 4 are the blank line that ends the headers. Any bytes after it already belong to the
        // first frame.
        pair.client->write(pair.fromServer.first(end + 4));
        pair.fromServer.remove(0, end + 4);
    }
    using namespace std::chrono;
    const milliseconds now(m_clock.elapsed());
    for (qsizetype length = frameLength(pair.fromServer); length > 0; length = frameLength(pair.fromServer)) {
        const QByteArray frame = pair.fromServer.first(length);
        pair.fromServer.remove(0, length);
        // Never earlier than the frame before: with the last arrival at 700 ms, now at 100 and a
        // draw of 200, the frame is due at 700 and not at 300.
        pair.lastArrival = std::max(pair.lastArrival, now + draw(m_lateBy));
        release(pair, frame, pair.lastArrival - now);
        // One value in eight. The repeat doesn't go through the queue of held frames, so it can
        // land among later ones.
        if (isEvent(frame) && std::uniform_int_distribution<int>(0, 7)(m_draws) == 0)
            deliver(pair.client, frame, false, pair.lastArrival - now + draw(m_latestRepeat));
    }
}

// Two frames may fall due in the same millisecond, and timers that do are not taken in order: each frame's
// timer writes every frame up to its own, so that none overtakes one before it.
void FaultyRelay::release(Pair &pair, QByteArray frame, std::chrono::milliseconds after)
{
    const quint64 number = ++pair.framesHeld;
    pair.held->emplace_back(number, std::move(frame));
    // The timer shares ownership of the queue, so it may fire after the pair has been dropped.
    QTimer::singleShot(after, Qt::PreciseTimer, this, [client = pair.client, held = pair.held, number] {
        // If frames 1 and 2 fall due together and the timer of 2 fires first, it writes both, and
        // the timer of 1 then finds nothing left to do. Frames are removed even when the client
        // has gone.
        while (!held->empty() && held->front().first <= number) {
            if (client && client->state() == QAbstractSocket::ConnectedState)
                client->write(held->front().second);
            held->pop_front();
        }
    });
}

std::chrono::milliseconds FaultyRelay::draw(std::chrono::milliseconds most)
{
    // Both ends are included, so a limit of zero gives no delay. The limit must not be negative.
    return std::chrono::milliseconds(std::uniform_int_distribution<qint64>(0, most.count())(m_draws));
}

void FaultyRelay::flush(Pair &pair)
{
    fromClient(pair);
    if (pair.client && !pair.fromServer.isEmpty())
        pair.client->write(std::exchange(pair.fromServer, {}));
    // Comes last, since closing the client can erase the pair.
    if (pair.serverClosed && pair.client)
        closeAfterWriting(*pair.client);
}

void FaultyRelay::drop(Pair &pair)
{
    for (const QPointer<QTcpSocket> &socket : {pair.client, pair.server}) {
        if (socket) {
            // Handlers go first, because abort() signals the disconnection and would lead back
            // here for the same pair. Deletion is put off, as this may be running inside a signal
            // of that socket.
            socket->disconnect();
            socket->abort();
            socket->deleteLater();
        }
    }
    // The caller's reference is dead after this line.
    m_pairs.erase(find(pair));
}

std::list<FaultyRelay::Pair>::iterator FaultyRelay::find(const Pair &pair)
{
    // Compares addresses, so the pair must be the element in the list and not a copy; with no
    // match, drop() would erase the end of the list.
    return std::ranges::find_if(m_pairs, [&](const Pair &each) { return &each == &pair; });
}
