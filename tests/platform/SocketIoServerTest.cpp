// The client on the real network against the reference Socket.IO server. Its clock stays manual, so that no
// time-out depends on the speed of the machine.

#include "Doubles.h"
#include "platform/QtNetwork.h"
#include "platform/Socket.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <csignal>

namespace {

// Each test has its own server process and at most one socket at a time. The socket is declared
// after the clock and the network that it uses, so it is destroyed before them.
struct RealSocketIo : testing::Test {
    ~RealSocketIo() override { stopServer(); }

    // The first line that the server prints is its port. It replaces the "0" of the first start
    // and is passed back at a restart, so that the URL of an existing socket still holds. The
    // assertion returns from this method only, hence ASSERT_NO_FATAL_FAILURE around the calls.
    void startServer(const QStringList &tlsFiles = {})
    {
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start("node", QStringList{SOCKET_SERVER_SCRIPT, port} + tlsFiles);
        ASSERT_TRUE(server.waitForReadyRead(60'000)) << "./test.sh installs what the server needs";
        port = server.readLine().trimmed();
    }

    void stopServer()
    {
        // Killing only asks for the end; a QProcess can't be started again until it has finished.
        server.kill();
        server.waitForFinished();
    }

    // The state in which the attempt ends.
    Socket::State open(const QString &scheme, const QString &nsp)
    {
        // Replaces the socket of an earlier call, while the count of disconnects runs on.
        socket = std::make_unique<Socket>(network, clock, QUrl(scheme + "://127.0.0.1:" + port));
        socket->onDisconnect([this] { ++disconnects; });
        socket->open(nsp);
        EXPECT_TRUE(eventually([&] { return socket->state() != Socket::State::Connecting; }));
        return socket->state();
    }

    void join()
    {
        ASSERT_NO_FATAL_FAILURE(startServer());
        ASSERT_EQ(open("http", "/game"), Socket::State::Connected);
    }

    bool serverSays(const QByteArray &line)
    {
        // What was read is kept, so a line may arrive in pieces, or before the test asks for it,
        // and lines can be checked in any order.
        return eventually([&] { return (said += server.readAll()).contains(line + '\n'); });
    }

    bool reconnects()
    {
        if (!eventually([&] { return disconnects == 1; }))
            return false;
        // The manual clock holds back the retry, which is due 1 s after the link is lost; without
        // this step it would never start.
        clock.advance(1s);
        return eventually([&] { return socket->isConnected(); });
    }

    QProcess server;
    QString port = "0";
    QByteArray said;
    ManualClock clock;
    QtNetwork network;
    std::unique_ptr<Socket> socket;
    int disconnects = 0;
};

} // namespace

TEST_F(RealSocketIo, PayloadsOfEveryTypeTravelAndPingsAreAnswered)
{
    ASSERT_NO_FATAL_FAILURE(join());
    QStringList cards;
    socket->on("card", [&](const QString &payload) { cards.append(payload); });
    socket->send("bet", {{"user_id", "7"}, {"amount", 2.5}});
    socket->sendText("deal", "₹ \"now\"");

    EXPECT_TRUE(serverSays(R"(bet {"user_id":"7","amount":2.5})"));
    EXPECT_TRUE(serverSays(R"(deal "₹ \"now\"")"));
    ASSERT_TRUE(eventually([&] { return cards.size() == 7; }));
    // Text reaches the handler without its JSON quotes, while objects and arrays stay JSON text.
    EXPECT_EQ(cards, QStringList({"15", "15", "₹ \"x\"", R"({"id":7})", R"({"id":7})", R"([1,"a"])", ""}));
    EXPECT_TRUE(serverSays("pong"));
}

TEST_F(RealSocketIo, RefusedAndUnknownNamespacesAreRetriedLater)
{
    ASSERT_NO_FATAL_FAILURE(startServer());
    EXPECT_EQ(open("ws", "/locked"), Socket::State::WaitingToRetry);
    EXPECT_EQ(open("ws", "/unknown"), Socket::State::WaitingToRetry);
    EXPECT_EQ(open("ws", ""), Socket::State::Connected);
    // A refused attempt was never connected, so it must not count as a disconnect.
    EXPECT_EQ(disconnects, 0);
}

TEST_F(RealSocketIo, ReconnectsAfterAServerRestart)
{
    ASSERT_NO_FATAL_FAILURE(join());
    // The clock stands still while the server is down, so no retry is spent before the new process
    // listens on the same port.
    stopServer();
    ASSERT_NO_FATAL_FAILURE(startServer());
    EXPECT_TRUE(reconnects());
}

TEST_F(RealSocketIo, ReconnectsAfterBeingPutOutOfTheNamespace)
{
    ASSERT_NO_FATAL_FAILURE(join());
    socket->sendText("kick", "");
    EXPECT_TRUE(reconnects());
}

TEST_F(RealSocketIo, ReconnectsAfterTheLinkFallsSilent)
{
    ASSERT_NO_FATAL_FAILURE(join());
    // A stopped process keeps its TCP connection open, so nothing but the silence can tell the
    // client. Silence of 30 s is still accepted, 30.1 s is not.
    kill(static_cast<pid_t>(server.processId()), SIGSTOP);
    clock.advance(30s);
    EXPECT_EQ(disconnects, 0);
    clock.advance(0.1s);
    EXPECT_EQ(disconnects, 1);
    // The frozen process could not answer the new attempt, so it has to run again first.
    kill(static_cast<pid_t>(server.processId()), SIGCONT);
    EXPECT_TRUE(reconnects());
}

TEST_F(RealSocketIo, DestroyedInsideAHandlerItStillDeliversItsLastEmitAndSaysGoodbye)
{
    ASSERT_NO_FATAL_FAILURE(join());
    int cards = 0;
    socket->on("card", [&](const QString &) {
        ++cards;
        socket->sendText("leave-table", "7");
        // Destroys the socket while it is calling this very handler. The emit just before must
        // still go out, the further cards of the deal must not be heard, and no disconnect is
        // reported.
        socket.reset();
    });
    socket->sendText("deal", "");

    EXPECT_TRUE(serverSays("left: client namespace disconnect"));
    EXPECT_TRUE(serverSays(R"(leave-table "7")"));
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(disconnects, 0);
}

TEST_F(RealSocketIo, HttpsAndWssNeedATrustedCertificate)
{
    const QTemporaryDir folder;
    const QString key = folder.filePath("key.pem");
    const QString certificate = folder.filePath("certificate.pem");
    QProcess openssl;
    // The certificate is self-signed and names only the address 127.0.0.1. The options are split
    // at spaces, so the file paths, which may contain some, are added separately.
    openssl.start("openssl", QString("req -x509 -newkey rsa:2048 -nodes -subj /CN=test -addext "
                                     "subjectAltName=IP:127.0.0.1")
                                     .split(' ') +
                                 QStringList{"-keyout", key, "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished(60'000));
    ASSERT_NO_FATAL_FAILURE(startServer({key, certificate}));
    // A new network for each call, so that nothing left from an earlier one decides the result.
    const auto fetch = [&](const QString &host) {
        QtNetwork afresh;
        return transfer(afresh, {.url = "https://" + host + ':' + port}).body;
    };

    EXPECT_EQ(fetch("127.0.0.1"), "");
    EXPECT_EQ(open("https", "/game"), Socket::State::WaitingToRetry);

    // The default configuration holds for the whole process, so it is put back at the end for the
    // tests that follow. The expectations in between don't return early, so that line is reached.
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificates(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(fetch("127.0.0.1"), "hello");
    // Trusting the certificate is not enough: the name in the URL must match it too.
    EXPECT_EQ(fetch("localhost"), "") << "the certificate names another host";
    EXPECT_EQ(open("https", "/game"), Socket::State::Connected);
    QSslConfiguration::setDefaultConfiguration(usual);
}
