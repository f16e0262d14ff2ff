/*
 * Plays the server's part by hand to check the socket's protocol and timing without a real
 * network. The packet tests come first and check the text format alone. The fixture then opens a
 * socket on a scripted network: a test feeds frames into the current line, reads what the socket
 * sent there, and finds what the callbacks were told in one shared list. Time passes only when a
 * test moves the clock, so delays between attempts can be compared exactly.
 */
#include "platform/Socket.h"
#include "Doubles.h"
#include "platform/SocketPacket.h"

namespace {

using Type = SocketPacket::Type;

struct Sockets : testing::Test {
    Sockets()
    {
        // The callbacks are in place before open(), so nothing is missed. "game" has no slash on
        // purpose: the frames expected below carry "/game".
        socket->onConnect([this] { heard.append("connect"); });
        socket->onDisconnect([this] { heard.append("disconnect"); });
        socket->on("timer", [this](const QString &payload) { heard.append(payload); });
        socket->open("game");
    }

    // Each attempt adds a line, so the last one belongs to the current attempt; a reference taken
    // earlier may be outdated.
    ScriptedNetwork::Line &line() { return network.lines.back(); }

    // The two answers that complete a join: the transport's handshake, then the namespace's. The
    // handshake allows 3000 + 2000 ms of silence.
    void accept()
    {
        line().say(R"(0{"sid":"a","pingInterval":3000,"pingTimeout":2000})");
        line().say(R"(40/game,{"sid":"b"})");
    }

    // Moves in whole seconds until a new line appears. It also ends when no call is pending, or a
    // socket that has given up would keep the loop running forever.
    Seconds timeToNextAttempt()
    {
        const Seconds start = clock.now();
        for (const auto before = network.lines.size();
             network.lines.size() == before && clock.pendingCalls() > 0;)
            clock.advance(1s);
        return clock.now() - start;
    }

    ManualClock clock;
    ScriptedNetwork network;
    std::unique_ptr<Socket> socket = std::make_unique<Socket>(network, clock, QUrl("https://host:3002/live"));
    QStringList heard;
};

} // namespace

TEST(SocketPacket, FramesAndPacketsMatchBothWays)
{
    // The commas and quotes inside the event name must not end it, and the data keeps its key
    // order, "z" before "a", since it is compared as text.
    const std::pair<QString, SocketPacket> cases[] = {
        {R"(0{"sid":"a"})", {.type = Type::Open, .data = R"({"sid":"a"})"}},
        {"2", {.type = Type::Ping}},
        {"40", {.type = Type::Connect}},
        {"41/game,", {.type = Type::Disconnect, .nsp = "/game"}},
        {R"(44/game,{"message":"no"})",
         {.type = Type::ConnectError, .nsp = "/game", .data = R"({"message":"no"})"}},
        {R"(42["a,\"b"])", {.type = Type::Event, .event = "a,\"b"}},
        {R"(42/g,["bet",{"z":"₹","a":1}])", {Type::Event, "/g", "bet", R"({"z":"₹","a":1})"}},
    };
    for (const auto &[frame, packet] : cases) {
        EXPECT_EQ(packet.encode(), frame);
        EXPECT_TRUE(SocketPacket::decode(frame) == packet) << qPrintable(frame);
    }
}

TEST(SocketPacket, LooseFramesAreReadAndMalformedOnesRefused)
{
    // The acknowledgement number 17, the spaces and the argument after the first are passed over,
    // so each frame gives "5".
    for (const char *frame : {R"(42/g,17["e",5])", R"(42/g,[ "e" , 5 ] )", R"(42/g,["e",5,"more"])"})
        EXPECT_EQ(SocketPacket::decode(frame).value().payload(), "5") << frame;
    EXPECT_EQ(SocketPacket::decode("41/g").value().nsp, "/g");
    for (const char *frame :
         {"", "4", "x", "42", "42/g", "42[]", "42[1]", R"(42["e",)", "42{}", "431[]", "451-[]"})
        EXPECT_FALSE(SocketPacket::decode(frame)) << frame;
}

TEST_F(Sockets, NothingIsEmittedOrHeardUntilTheNamespaceIsJoined)
{
    EXPECT_EQ(line().url, QUrl("wss://host:3002/live/socket.io/?EIO=4&transport=websocket"));
    socket->sendText("early", "x");
    // Joining another namespace doesn't count as joining this one, so the event that follows is
    // not heard either.
    line().say("40/other,{}");
    line().say(R"(42/game,["timer",1])");
    accept();
    socket->send("bet", {{"user_id", "7"}, {"amount", 10}});
    for (const char *frame :
         {"2", R"(42["timer",2])", R"(42/game,["unknown"])", "junk", R"(42/game,["timer",3])"})
        line().say(frame);

    // "early" is dropped and not queued. The last entry, "3", answers the ping "2".
    EXPECT_EQ(line().sent, QStringList({"40/game,", R"(42/game,["bet",{"user_id":"7","amount":10}])", "3"}));
    EXPECT_EQ(heard, QStringList({"connect", "3"}));
}

TEST_F(Sockets, AttemptsBackOffUntilOneSucceeds)
{
    // The delay doubles from 1 s and is capped at 5 s.
    for (const Seconds delay : {1s, 2s, 4s, 5s, 5s}) {
        line().events.closed();
        EXPECT_EQ(timeToNextAttempt(), delay);
    }
    line().say(R"(44/game,{"message":"Invalid namespace"})");
    EXPECT_EQ(timeToNextAttempt(), 5s);
    // With the delay of 5 s taken off, the attempt itself was given 20 s.
    EXPECT_EQ(timeToNextAttempt(), 25s) << "an attempt that is never answered";
    EXPECT_TRUE(heard.isEmpty());

    // One ends the namespace, the other the whole transport. Both close the line, and since the
    // join had succeeded, the delay starts at 1 s again.
    for (const char *goodbye : {"41/game,", "1"}) {
        accept();
        line().say(goodbye);
        EXPECT_FALSE(line().open);
        EXPECT_EQ(timeToNextAttempt(), 1s);
    }
    EXPECT_EQ(heard, QStringList({"connect", "disconnect", "connect", "disconnect"}));
}

TEST_F(Sockets, SilencePastIntervalPlusTimeOutIsADeadLink)
{
    accept();
    clock.advance(4s);
    // A ping restarts the 5 s of allowed silence: heard at 4 s, it moves the limit to 9 s, so the
    // link still stands at 8.999 s.
    line().say("2");
    clock.advance(4.999s);
    EXPECT_TRUE(socket->isConnected());
    clock.advance(0.001s);
    EXPECT_EQ(heard, QStringList({"connect", "disconnect"}));
}

TEST_F(Sockets, ClosingInAnyStateNeverReconnects)
{
    // Still connecting, waiting to retry, and joined.
    const std::function<void()> states[] = {[] {}, [&] { line().events.closed(); }, [&] { accept(); }};
    for (const auto &reach : states) {
        socket->open("/game");
        reach();
        socket->close();
        EXPECT_FALSE(line().open);
        EXPECT_EQ(clock.pendingCalls(), 0u);
    }
    EXPECT_EQ(line().sent.last(), "41/game,");
    // Only the third round gets as far as joining, and closing on purpose is not reported as a
    // disconnect.
    EXPECT_EQ(heard, QStringList("connect"));
}

TEST_F(Sockets, EveryHandlerMayDestroyTheSocket)
{
    // Reads its capture after the socket has gone, which the sanitizers would catch on a freed handler.
    const auto destroy = [this, mark = QString("gone")](auto...) {
        socket.reset();
        heard.append(mark);
    };
    const std::function<void()> installs[] = {[&] { socket->onConnect(destroy); },
                                              [&] { socket->on("timer", destroy); },
                                              [&] { socket->onDisconnect(destroy); }};
    for (const auto &install : installs) {
        socket = std::make_unique<Socket>(network, clock, QUrl("http://host"));
        install();
        socket->open("/game");
        accept();
        // Every round plays the same frames, so each of the three handlers gets its turn. Frames
        // that come after the socket has gone must have no effect, which leaves one "gone" per
        // round.
        line().say(R"(42/game,["timer",1])");
        line().say("1");
        EXPECT_EQ(clock.pendingCalls(), 0u);
    }
    EXPECT_EQ(heard, QStringList(3, "gone"));
}
