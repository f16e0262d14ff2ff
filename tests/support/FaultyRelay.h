#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <QElapsedTimer>

#include <chrono>
#include <deque>
#include <list>
#include <random>

// A TCP relay on loopback between a client and a server, which spoils what passes as it is told. It reads
// just enough HTTP to know a reply's end: the server closes each connection after one reply.
class FaultyRelay : public QObject
{
public:
    enum class Fault {
        None,
        Silent,    // nothing passes either way, and nothing is closed, until the fault is lifted
        Late,      // replies and socket frames arrive `lateBy` after they were sent
        Reordered, // a reply waits for the next one and comes after it; a socket's frames keep their order
        CutShort,  // a reply stops halfway, and its connection closes
        Html,      // a reply is a web page with status 200, whatever the server said
        ErrorPage, // a reply is a gateway's web page with status 502
        // Each reply and each socket frame is held for a drawn time up to `lateBy`, so that replies overtake
        // each other; a socket's frames keep their order, and one event in eight comes again. The draws
        // follow scramble().
        Scrambled,
    };

    FaultyRelay();
    ~FaultyRelay() override;

    // Listens on loopback, on any free port at first and on the same one after a cutOff().
    [[nodiscard]] bool listen();
    QString address() const { return QString("http://127.0.0.1:%1").arg(m_port); }
    void relayTo(quint16 serverPort) { m_serverPort = serverPort; }

    void spoil(Fault fault, std::chrono::milliseconds lateBy = std::chrono::milliseconds(800));
    // The seed of the draws of Fault::Scrambled, and how long after the first a repeat comes at the latest.
    void scramble(quint64 seed, std::chrono::milliseconds latestRepeat)
    {
        m_draws.seed(seed);
        m_latestRepeat = latestRepeat;
    }
    // As when the server's machine goes away: every connection is reset and no new one is taken.
    void cutOff();

    // How many requests whose first line contains `text` went on to the server, as in "POST
    // /api/x/place_bet".
    int requests(const QString &text) const;
    int openConnections() const { return int(m_pairs.size()); }

private:
    struct Pair {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
        QByteArray toServer;   // held until the server's side is connected, or the silence ends
        QByteArray fromServer; // held until the reply is whole, or the silence ends
        bool counted = false;
        bool isWebSocket = false;
        bool serverClosed = false;
        bool upgraded = false; // the server's answer to the upgrade has passed, and frames follow
        // The frames held under Fault::Scrambled, in the order that the server sent them, each with its
        // number.
        std::shared_ptr<std::deque<std::pair<quint64, QByteArray>>> held =
            std::make_shared<std::deque<std::pair<quint64, QByteArray>>>();
        quint64 framesHeld = 0;
        std::chrono::milliseconds lastArrival{}; // of a frame held under Fault::Scrambled
    };

    void accept();
    void fromClient(Pair &pair);
    void clientClosed(Pair &pair);
    void fromServer(Pair &pair);
    void replyEnded(Pair &pair);
    void deliver(QPointer<QTcpSocket> client, QByteArray bytes, bool thenClose);
    void deliver(QPointer<QTcpSocket> client, QByteArray bytes, bool thenClose,
                 std::chrono::milliseconds after);
    void scrambleFrames(Pair &pair);
    void release(Pair &pair, QByteArray frame, std::chrono::milliseconds after);
    std::chrono::milliseconds draw(std::chrono::milliseconds most);
    void flush(Pair &pair);
    void drop(Pair &pair);
    std::list<Pair>::iterator find(const Pair &pair);

    QTcpServer m_listener;
    quint16 m_port = 0;
    quint16 m_serverPort = 0;
    Fault m_fault = Fault::None;
    std::chrono::milliseconds m_lateBy{};
    std::list<Pair> m_pairs;
    QStringList m_requestLines;
    // A reply held back under Fault::Reordered.
    QPointer<QTcpSocket> m_heldClient;
    QByteArray m_heldReply;
    std::mt19937_64 m_draws;
    std::chrono::milliseconds m_latestRepeat{};
    QElapsedTimer m_clock;
};
