// The real practice-server program in a process of its own, killed and started again in mid-round, with the
// client played through its views. The server keeps nothing: a new process starts every wallet afresh.

#include "Faults.h"
#include "app/Amounts.h"
#include "games/betting/Round.h"
#include "games/betting/aviator/Aviator_Socket.h"
#include "games/rummy/RummyTable.h"

#include <QProcess>

using namespace faults;

namespace {

const QString practiceMobile = "9000000001";
const QString practiceId = "1042";

// The practice-server program, started on the settings that the client has.
class ServerProcess
{
public:
    ServerProcess(const Configuration &configuration, Network &network)
        : m_configuration(configuration), m_network(network)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith("Practice server at "))
                    m_address = line.section(' ', -1);
            }
        });
    }
    ~ServerProcess() { kill(); }

    // With the practice player's session token: another than the client's ends its session.
    void start(const QString &token)
    {
        m_token = token;
        m_address.clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GAMEHALL_ACCESS_TOKEN", m_configuration.tokenLoginHeader);
        environment.insert("GAMEHALL_AVIATOR_TOKEN", m_configuration.aviatorToken);
        environment.insert("GAMEHALL_PRACTICE_TOKEN", token);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(PRACTICE_SERVER, {"--seed", "7", "--speed", QString::number(speed)});
        if (!QTest::qWaitFor(
                [&] { return !m_address.isEmpty() || m_process.state() == QProcess::NotRunning; }, 20000) ||
            m_address.isEmpty())
            throw std::runtime_error("practice-server did not start");
    }

    // SIGKILL: the process ends at once, in whatever it was doing.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

    quint16 port() const { return QUrl(m_address).port(); }

    // Asked of the server itself, past the relay.
    QString wallet()
    {
        std::optional<HttpResponse> reply;
        const Subscription asked =
            m_network.send({.method = HttpRequest::Method::Post,
                            .url = QUrl(m_address + "/api/User/profile"),
                            .headers = {{"Token", m_configuration.tokenLoginHeader.toUtf8()}},
                            .form = toForm({{"id", practiceId}, {"token", m_token}})},
                           [&](HttpResponse response) { reply = std::move(response); });
        if (!QTest::qWaitFor([&] { return reply.has_value(); }, 10000))
            throw std::runtime_error("practice-server did not answer");
        return Json::parse(reply->body).value_or(Json())["user_data"].items().value(0).text("wallet");
    }

private:
    const Configuration &m_configuration;
    Network &m_network;
    QProcess m_process;
    QString m_address;
    QString m_token;
};

// What goes wrong while a move or a bet is on its way.
struct Trouble {
    const char *name;
    Fault fault = Fault::None;
    bool kills = false; // the server is killed in the middle, and started again
    Seconds lasting = 4s;
};

// 16:9, 20:9 and 4:3 in turn.
const QSize shapes[] = {{1280, 720}, {1600, 720}, {960, 720}};

// The two kills fall on different shapes of screen.
const Trouble troubles[] = {
    {"late", Fault::Late},
    {"reordered", Fault::Reordered},
    {"cut short", Fault::CutShort},
    {"killed", Fault::Late, true},
    {"html", Fault::Html},
    {"killed while silent", Fault::Silent, true},
    {"error page", Fault::ErrorPage},
    {"silent past the pings", Fault::Silent, false, 50s}, // the client gives the link up and dials again
};

class KilledServer : public OverSockets
{
protected:
    KilledServer()
    {
        startServer(sessionToken);
        startApp(practiceMobile, practiceId);
    }
    ~KilledServer() override { stopApp(); }

    void startServer(const QString &token)
    {
        server.start(token);
        relay.relayTo(server.port());
    }

    void killAndRestart(const QString &token = sessionToken)
    {
        server.kill();
        wait(2s);
        startServer(token);
    }

    // Spoils the traffic for a while, and kills the server halfway through if the trouble says so.
    void suffer(const Trouble &trouble)
    {
        relay.spoil(trouble.fault, 300ms);
        wait(trouble.lasting / 2);
        if (trouble.kills)
            killAndRestart();
        wait(trouble.lasting / 2);
        relay.spoil(Fault::None);
    }

    QString serverWallet() override { return server.wallet(); }

    ServerProcess server{configuration, qtNetwork};
};

// From its tile, with two bets tapped in each round, and one trouble a round.
TEST_F(KilledServer, DragonVsTigerTappedThroughTroublePlacesNoBetTwiceAndTheWalletComesRight)
{
    const QString placeBet = "api/DragonTiger/place_bet";
    for (std::size_t visit = 0; visit < std::size(troubles); ++visit) {
        const Trouble &trouble = troubles[visit];
        SCOPED_TRACE(trouble.name);
        driver().resize(shapes[visit % std::size(shapes)]);
        driver().run("tap tile.10");
        driver().run("scene DNT");
        waitUntil([&] { return controller<betting::Round>(); });
        betting::Round &round = *controller<betting::Round>();
        waitUntil([&] { return parseNumber(round.timerText()).value_or(0) >= 8 && !round.waitingBanner(); });
        driver().run("tap chip.10");
        const int sentBefore = network.sent(placeBet);
        const int servedBefore = relay.requests("POST /" + placeBet + ' ');
        relay.spoil(trouble.fault, 300ms);
        driver().run("tap spot.0");
        driver().run("tap spot.1");
        suffer(trouble);
        if (trouble.kills)
            shot(QString("faults-dragontiger-restarted-%1").arg(visit));
        waitUntil([&] { return round.timerText() == "0"; });
        // Left at another moment of the reveal each time, from its start to past its end.
        wait(visit * 1500ms);
        driver().run("tap leave");
        driver().run("scene " + homeScene);
        expectWalletAfterRefresh();
        // A bet on its way to a killed server may never have reached it.
        const int sent = network.sent(placeBet) - sentBefore;
        const int served = relay.requests("POST /" + placeBet + ' ') - servedBefore;
        EXPECT_LE(sent, 2); // taps
        if (trouble.kills)
            EXPECT_LE(served, sent);
        else
            EXPECT_EQ(served, sent);
    }
    EXPECT_GT(relay.requests("POST /" + placeBet + ' '), 4);
}

// From its tile, with a bet tapped in each countdown, and one trouble a flight.
TEST_F(KilledServer, AviatorTappedThroughTroublePlacesNoBetTwiceAndTheWalletComesRight)
{
    const QString aviatorBet = "api/aviator/place_bet";
    for (std::size_t visit = 0; visit < std::size(troubles); ++visit) {
        const Trouble &trouble = troubles[visit];
        SCOPED_TRACE(trouble.name);
        driver().resize(shapes[visit % std::size(shapes)]);
        driver().run("tap tile.20");
        driver().run("scene aviator");
        waitUntil([&] { return controller<aviator::Aviator_Socket>(); });
        auto &game = *controller<aviator::Aviator_Socket>();
        // During the countdown: "Waiting For Next Round.... in 4s".
        waitUntil([&] { return game.waitingText().contains(" in "); });
        const int sentBefore = network.sent(aviatorBet);
        const int servedBefore = relay.requests("POST /" + aviatorBet + ' ');
        relay.spoil(trouble.fault, 300ms);
        driver().run("tap bet.1");
        suffer(trouble);
        if (trouble.kills)
            shot(QString("faults-aviator-restarted-%1").arg(visit));
        driver().run("tap mainmenu");
        driver().run("scene " + homeScene);
        expectWalletAfterRefresh();
        const int sent = network.sent(aviatorBet) - sentBefore;
        EXPECT_LE(sent, 1); // one tap
        EXPECT_LE(relay.requests("POST /" + aviatorBet + ' ') - servedBefore, sent);
    }
    // Only once the client has seen a flight does it know the next round's id.
    EXPECT_GT(network.sent(aviatorBet), 4);
}

// A points table from its tile: each hand has a draw and a discard through one trouble, then the player
// drops or leaves in mid-hand.
TEST_F(KilledServer, APointsRummyHandThroughTroubleMakesNoMoveTwiceAndTheWalletComesRight)
{
    int draws = 0;
    int discards = 0;
    int drops = 0;
    for (std::size_t hand = 0; hand < std::size(troubles); ++hand) {
        const Trouble &trouble = troubles[hand];
        SCOPED_TRACE(trouble.name);
        driver().resize(shapes[hand % std::size(shapes)]);
        play(toPointsRummy);
        rummy::RummyTable &table = *controller<rummy::RummyTable>();
        waitUntil([&] { return table.game()->drawHint(); });

        const int links = network.linksOpened();
        relay.spoil(trouble.fault, 300ms);
        driver().run("tap deck.closed");
        ++draws;
        if (trouble.kills) {
            killAndRestart();
            wait(3s);
            shot(QString("faults-rummy-restarted-%1").arg(hand));
        }
        // The drawn card comes unless the link fell, in which case the hand is asked for again.
        const bool drew = QTest::qWaitFor([&] { return table.game()->hand().size() == 14; }, 3000);
        if (drew) {
            driver().run("tap " + table.game()->display()->cardsRows().last().controlName);
            if (table.game()->discardOffered()) {
                driver().run("tap discard");
                ++discards;
            }
        }
        wait(trouble.lasting);
        relay.spoil(Fault::None);

        if (hand % 2 == 0 && scene() == "Rummy_13") {
            // Dropping takes the hand's points off the wallet at once.
            waitUntil([&] { return table.game()->drawHint() || !table.playing(); }, 60s);
            if (table.dropShown() && table.playing()) {
                driver().run("tap drop");
                ++drops;
                waitUntil([&] { return table.boardShown(); }, 120s);
            }
        }
        // The table gives up a link to a killed server, and one that stayed silent past the pings, and dials
        // again.
        if (trouble.kills || trouble.lasting > 30s)
            waitUntil([&] { return network.linksOpened() > links; }, 60s);
        if (controller<rummy::RummyTable>()) {
            driver().run("tap leave");
            driver().run("scene " + homeScene);
        }
        expectWalletAfterRefresh();
        EXPECT_LE(network.emitted("get-card"), draws);
        EXPECT_LE(network.emitted("drop-card"), discards);
        EXPECT_LE(network.emitted("pack-game"), drops);
    }
    EXPECT_GT(network.emitted("drop-card"), 2);
    EXPECT_GT(drops, 0);
}

// A restart that forgets the session: the table is at a server that no longer knows the player, and the
// way out ends at the login.
TEST_F(KilledServer, ASessionForgottenByARestartInMidHandEndsAtTheLogin)
{
    play(toPointsRummy);
    waitUntil([&] { return controller<rummy::RummyTable>()->game()->drawHint(); });
    killAndRestart("another-token");
    wait(5s);
    driver().run("tap leave");
    waitUntil([&] { return scene() == homeScene && session().token.isEmpty(); });
    EXPECT_FALSE(services().preferences.contains("Mytoken"));
}

} // namespace
