/*
 * Runs the practice server behind a real listener on the loopback address and talks to it through
 * QtNetwork, Socket and raw TCP. The fixture starts the listener before each test; handlers and
 * channels are then registered on the server directly.
 */
#include "core/Listener.h"
#include "Doubles.h"
#include "platform/QtNetwork.h"
#include "platform/Socket.h"

#include <QTcpSocket>

namespace {

// Members are declared in the order in which they depend on each other, so the listener is
// destroyed before the server it serves, and the server before its clock.
struct PracticeOverLoopback : testing::Test {
    void SetUp() override { ASSERT_TRUE(listener.listen()); }

    ManualClock clock;
    practice::Server server{clock, {.accessToken = "key"}};
    practice::Listener listener{server};
    QtNetwork network;
};

} // namespace

TEST_F(PracticeOverLoopback, FormsTokensAndPicturesGetThrough)
{
    server.post("api/size", [](const Json &form) {
        return QJsonObject{{"size", form.text("file").count('+')}};
    });
    server.get("data/", [](const QString &name) { return name.toUtf8(); });
    const auto post = [&](const QString &path, const QByteArray &token) {
        // Each plus sign travels as %2B, so the form is about 1.2 MB long. A count of 400000 shows
        // that nothing was cut off and that no plus was read as a space.
        return transfer(network, {HttpRequest::Method::Post,
                                  listener.address() + path,
                                  {{"Token", token}},
                                  toForm({{"file", QString(400'000, '+')}})});
    };

    EXPECT_EQ(post("/api/size", "key").body, R"({"size":400000})");
    EXPECT_TRUE(post("/api/size", "guess").body.contains("401"));
    EXPECT_EQ(post("/api/none", "key").error, TransferError::Protocol);
    // The space has to survive encoding in the URL and decoding on the server.
    EXPECT_EQ(transfer(network, {.url = listener.address() + "/data/a b.png"}).body, "a b.png");
}

TEST_F(PracticeOverLoopback, ASocketJoinsIsAnsweredAndIsMissedWhenItsLinkBreaks)
{
    practice::Channel &channel = server.channel("/game");
    channel.on("ask",
               [](practice::Peer &peer, const Json &record) { peer.send("answer", record.text("id")); });

    QString answer;
    Socket socket(network, clock, listener.address());
    socket.onConnect([&] { socket.send("ask", {{"id", 7}}); });
    socket.on("answer", [&](const QString &payload) { answer = payload; });
    socket.open("/game");
    ASSERT_TRUE(eventually([&] { return answer == "7"; }));
    socket.close();
    ASSERT_TRUE(eventually([&] { return channel.isEmpty(); }));

    // Declared before it is opened because the frame handler sends through it.
    std::unique_ptr<Link> link;
    link = network.open(listener.address().replace("http", "ws") + "/socket.io/",
                        {.received = [&](const QString &frame) {
                            // A frame starting with 0 is the Engine.IO handshake; the reply joins
                            // the /game namespace.
                            if (frame.startsWith('0'))
                                link->send("40/game,");
                        }});
    ASSERT_TRUE(eventually([&] { return !channel.isEmpty(); }));
    // Drops the link without sending a leave frame first; the channel must notice the loss by
    // itself.
    link.reset();
    EXPECT_TRUE(eventually([&] { return channel.isEmpty(); }));
}

TEST_F(PracticeOverLoopback, NonsenseIsRefused)
{
    // An empty request line, a negative length, and 16 KiB without a line end. Each has to get a
    // 400 and not be left waiting.
    for (const QByteArray &request :
         QByteArrayList{"\r\n\r\n", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
                        QByteArray(qsizetype{16} * 1024, 'x')}) {
        QTcpSocket client;
        client.connectToHost("127.0.0.1", QUrl(listener.address()).port());
        client.write(request);
        ASSERT_TRUE(eventually([&] { return client.canReadLine(); }));
        EXPECT_EQ(client.readLine(), "HTTP/1.1 400 \r\n");
    }
}
