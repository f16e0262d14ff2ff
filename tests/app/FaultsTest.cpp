// The whole client over real sockets, through a relay that spoils the traffic, beside a practice server on
// loopback. Both run on one real clock, sped up so that a round of a live game takes seconds.

#include "Games.h"
#include "Scenes.h"
#include "StandIns.h"
#include "app/Amounts.h"
#include "app/App.h"
#include "app/Router.h"
#include "core/Listener.h"
#include "core/Profiles.h"
#include "games/betting/Round.h"
#include "games/betting/aviator/Aviator_Socket.h"
#include "games/teenpatti/TeenPattiSocketManager.h"
#include "platform/QtNetwork.h"
#include "platform/RealClock.h"
#include "platform/Worker.h"
#include "support/FaultyRelay.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QTest>

using namespace testing;
using Fault = FaultyRelay::Fault;

namespace {

constexpr double speed = 8;
const QString homeScene = "ZUQHomePage";
const QString sessionToken = "fault-token";

// Counts what the client sends, by path.
class CountingNetwork final : public Network
{
public:
    explicit CountingNetwork(Network &network) : m_network(network) {}

    int sent(const QString &path) const { return m_paths.count(path); }

    Subscription send(const HttpRequest &request, std::function<void(HttpResponse)> done) override
    {
        m_paths.append(request.url.path().sliced(1));
        return m_network.send(request, std::move(done));
    }

    std::unique_ptr<Link> open(const QUrl &url, Link::Events events) override
    {
        return m_network.open(url, std::move(events));
    }

private:
    Network &m_network;
    QStringList m_paths;
};

// The practice server on a port of its own. Destroying it is the server's process ending.
struct PracticeServer {
    PracticeServer(Clock &clock, const Configuration &configuration)
        : server(clock, {configuration.tokenLoginHeader, configuration.aviatorToken, 7})
    {
        practice::serveProfiles(server);
        practice::serveGames(server);
        server.accounts.practicePlayer().token = sessionToken;
        if (!listener.listen())
            throw std::runtime_error("Cannot listen: " + listener.error().toStdString());
    }

    quint16 port() const { return QUrl(listener.address()).port(); }
    practice::Player &player() { return server.accounts.practicePlayer(); }

    practice::Server server;
    practice::Listener listener{server}; // goes first
};

class Faults : public Test
{
protected:
    Faults()
    {
        if (!relay.listen())
            throw std::runtime_error("The relay cannot listen");
        configuration = {
            .baseUrl = relay.address() + '/',
            .baseSocketUrl = relay.address(),
            .tokenLoginHeader = "fault-access-token",
            .aviatorToken = "fault-aviator-token",
            .webSite = "https://gamehall.example",
            .productName = "Gamehall",
            .dataDir = dataDir.path(),
            .appVersion = "1.0.0",
        };
        startServer();

        // Logged in at an earlier start.
        app = std::make_unique<App>(configuration, Platform{clock, random, network, audio, device},
                                    allScreens());
        services().preferences.set("Mymobile", server->player().mobile);
        services().preferences.set("Myid", server->player().id);
        services().preferences.set("Mytoken", sessionToken);
        services().internetCheck.done = true;
        waitUntil([&] { return scene() == homeScene && !session().wallet.isEmpty(); });
    }

    ~Faults() override
    {
        ui.reset();
        app.reset();
        relay.cutOff();
        QTest::qWait(50);
        finishOffThreadWork();
    }

    void startServer()
    {
        server = std::make_unique<PracticeServer>(clock, configuration);
        relay.relayTo(server->port());
    }

    // The server's process ends in mid-round and starts again, with everything that it kept in memory lost.
    void restartServer()
    {
        relay.cutOff();
        server.reset();
        QTest::qWait(300);
        startServer();
        ASSERT_TRUE(relay.listen());
    }

    const Services &services() const { return app->services(); }
    Session &session() const { return services().session; }
    QString scene() const
    {
        const Screen *active = services().router.activeScene();
        return active ? active->name : QString();
    }

    template <typename C>
    C *controller() const
    {
        for (const auto &screen : services().router.openScreens()) {
            if (auto *found = dynamic_cast<C *>(screen.controller.get()))
                return found;
        }
        return nullptr;
    }

    void waitUntil(const std::function<bool()> &done, Seconds limit = 120s)
    {
        if (!QTest::qWaitFor(done, int(limit / 1ms / speed)))
            throw std::runtime_error("Waited in vain in scene " + scene().toStdString());
    }
    void wait(Seconds duration) { QTest::qWait(int(duration / 1ms / speed)); }

    QString serverWallet() { return practice::money(server->player().wallet()); }

    // Back in the lobby, whose profile refresh brings the wallet that the server keeps.
    void expectWalletAfterRefresh()
    {
        services().router.load(homeScene);
        waitUntil([&] { return scene() == homeScene; });
        session().wallet.clear();
        waitUntil([&] { return !session().wallet.isEmpty(); });
        EXPECT_EQ(session().wallet, serverWallet());
    }

    QTemporaryDir dataDir;
    RealClock clock{speed};
    Random random{11};
    QtNetwork qtNetwork;
    CountingNetwork network{qtNetwork};
    RecordingAudio audio;
    RecordingDevice device{clock};
    FaultyRelay relay;
    Configuration configuration;
    std::unique_ptr<PracticeServer> server;
    std::unique_ptr<App> app;
    std::unique_ptr<Driver> ui;
};

struct LiveGame {
    QString scene;
    QString placeBet;
    QString spot;
};

void PrintTo(const LiveGame &game, std::ostream *out)
{
    *out << game.scene.toStdString();
}

class EveryLiveGame : public Faults, public WithParamInterface<LiveGame>
{
protected:
    betting::Round &enter()
    {
        services().router.load(GetParam().scene);
        waitUntil([&] { return scene() == GetParam().scene && controller<betting::Round>(); });
        return *controller<betting::Round>();
    }

    // Until the betting of a round has a few seconds left.
    void awaitBetting(betting::Round &round)
    {
        waitUntil([&] { return parseNumber(round.timerText()).value_or(0) >= 4 && !round.waitingBanner(); },
                  60s);
    }

    void bet(betting::Round &round, int taps)
    {
        for (int i = 0; i < taps; ++i) {
            round.placeBet(GetParam().spot);
            ++tapped;
        }
    }

    // To the end of its reveal, by which the game has fetched the wallet.
    void playRoundWithABet(betting::Round &round)
    {
        awaitBetting(round);
        bet(round, 1);
        waitUntil([&] { return round.timerText() == "0"; });
        waitUntil([&] { return round.waitingBanner(); });
        wait(2s);
        EXPECT_EQ(round.wallet(), serverWallet());
    }

    int sent() const { return network.sent(GetParam().placeBet); }
    int served() const { return relay.requests("POST /" + GetParam().placeBet + ' '); }

    int tapped = 0;
};

const LiveGame liveGames[] = {
    {"DNT", "api/DragonTiger/place_bet", "0"},
    {"AndarBahar_NewSecene", "api/AnderBahar/place_bet", "1"},
    {"EuropeanRoulette_mobile", "api/Roulette/place_bet", "17"},
};

INSTANTIATE_TEST_SUITE_P(, EveryLiveGame, ValuesIn(liveGames),
                         [](const auto &info) { return info.param.scene.toStdString(); });

// Each round with one fault on its bets, left at another moment of its reveal.
TEST_P(EveryLiveGame, SpoiltRepliesPlaceNoBetTwiceAndTheWalletComesRight)
{
    const std::pair<Fault, Seconds> rounds[] = {
        {Fault::Late, 0s},      {Fault::Reordered, 500ms}, {Fault::CutShort, 1500ms}, {Fault::Html, 3s},
        {Fault::ErrorPage, 5s}, {Fault::None, 6500ms},     {Fault::CutShort, 8s},     {Fault::Late, 12s},
    };
    for (const auto &[fault, leftAfter] : rounds) {
        SCOPED_TRACE(testing::Message()
                     << "fault " << int(fault) << ", left " << leftAfter.count() << " s in");
        betting::Round &round = enter();
        awaitBetting(round);
        round.chooseChip(round.chipChoices().first());
        relay.spoil(fault, 300ms);
        bet(round, 2);
        waitUntil([&] { return round.timerText() == "0"; });
        relay.spoil(Fault::None);
        wait(leftAfter);
        round.leave();
        waitUntil([&] { return scene() == homeScene; });
        expectWalletAfterRefresh();
        EXPECT_LE(sent(), tapped);
        EXPECT_EQ(served(), sent());
    }
    EXPECT_GT(sent(), 0);
}

// A restart loses the server's memory, the wallet's too; a silent link is given up and opened again.
TEST_P(EveryLiveGame, AServerRestartedOrSilentInMidRoundIsPlayedOn)
{
    betting::Round *round = &enter();
    awaitBetting(*round);
    round->chooseChip(round->chipChoices().first());
    // The server goes while the reply to a bet is on its way.
    relay.spoil(Fault::Late, 1s);
    bet(*round, 1);
    wait(2s);
    restartServer();
    relay.spoil(Fault::None);
    playRoundWithABet(*round);

    // The link falls silent with a bet on its way, past the ping's interval and time-out.
    awaitBetting(*round);
    relay.spoil(Fault::Silent);
    bet(*round, 1);
    wait(50s);
    relay.spoil(Fault::None);
    playRoundWithABet(*round);
    EXPECT_LE(served(), sent());
    EXPECT_LE(sent(), tapped);
    expectWalletAfterRefresh();
}

// The live games take no notice of a 411; the session ends at the lobby's next profile refresh.
TEST_P(EveryLiveGame, ASessionEndedInMidGameLogsOutAtTheLobby)
{
    betting::Round &round = enter();
    awaitBetting(round);
    round.chooseChip(round.chipChoices().first());
    const QString before = serverWallet();
    server->player().token = "ended";
    bet(round, 2);
    wait(1s);
    EXPECT_EQ(serverWallet(), before);
    EXPECT_EQ(scene(), GetParam().scene);
    round.leave();
    waitUntil([&] { return scene() == homeScene && session().token.isEmpty(); });
    EXPECT_FALSE(services().preferences.contains("Mytoken"));
}

// Each flight with one fault on its bet, left at another moment of the flight or of the crash.
TEST_F(Faults, AviatorPlacesNoBetTwiceAndTheWalletComesRight)
{
    const QString placeBet = "api/aviator/place_bet";
    const std::pair<Fault, Seconds> flights[] = {
        {Fault::Late, 0s}, {Fault::Reordered, 500ms}, {Fault::CutShort, 2s},
        {Fault::Html, 4s}, {Fault::ErrorPage, 7s},
    };
    int tapped = 0;
    for (const auto &[fault, leftAfter] : flights) {
        SCOPED_TRACE(testing::Message()
                     << "fault " << int(fault) << ", left " << leftAfter.count() << " s in");
        services().router.load("aviator");
        waitUntil([&] { return scene() == "aviator" && controller<aviator::Aviator_Socket>(); });
        auto &game = *controller<aviator::Aviator_Socket>();
        aviator::BetPanel &panel = *game.firstPanel();
        // During the countdown: "Waiting For Next Round.... in 4s".
        const auto secondsToTakeOff = [&]() -> std::optional<double> {
            const QString left = game.waitingText().section(" in ", 1);
            return left.endsWith('s') ? parseNumber(left.chopped(1)) : std::nullopt;
        };
        waitUntil([&] { return secondsToTakeOff().value_or(0) >= 2; });
        relay.spoil(fault, 300ms);
        panel.putBetButton();
        tapped += panel.busy(); // only once the client has seen a flight does it know the next round's id
        waitUntil([&] { return !game.multiplier().isEmpty(); });
        relay.spoil(Fault::None);
        wait(leftAfter);
        game.backToMainMenu();
        waitUntil([&] { return scene() == homeScene; });
        expectWalletAfterRefresh();
        EXPECT_EQ(relay.requests("POST /" + placeBet + ' '), network.sent(placeBet));
        EXPECT_EQ(network.sent(placeBet), tapped);
    }
    EXPECT_GT(tapped, 2);
}

class SeatTable : public Faults
{
protected:
    teenpatti::TeenPattiSocketManager &sitDown()
    {
        if (!ui)
            ui = std::make_unique<Driver>(services());
        ui->run("tap tile.9");
        ui->run("tap join.0");
        ui->run("scene TeenPatti_GamePlay");
        return *controller<teenpatti::TeenPattiSocketManager>();
    }

    void leave(teenpatti::TeenPattiSocketManager &table)
    {
        table.leave();
        waitUntil([&] { return scene() == homeScene; });
    }
};

// Each visit with one fault on the table's traffic, left at another moment of the hand.
TEST_F(SeatTable, IsLeftInMidHandUnderFaultsAndTheWalletComesRight)
{
    const std::pair<Fault, Seconds> visits[] = {
        {Fault::Late, 1s},  {Fault::Reordered, 4s},  {Fault::CutShort, 9s},
        {Fault::Html, 13s}, {Fault::ErrorPage, 20s},
    };
    for (const auto &[fault, leftAfter] : visits) {
        SCOPED_TRACE(testing::Message()
                     << "fault " << int(fault) << ", left " << leftAfter.count() << " s in");
        auto &table = sitDown();
        relay.spoil(fault, 300ms);
        wait(leftAfter);
        relay.spoil(Fault::None);
        leave(table);
        expectWalletAfterRefresh();
    }
}

TEST_F(SeatTable, OutlastsAServerRestartedInMidHand)
{
    auto &table = sitDown();
    wait(10s);
    restartServer();
    wait(15s);
    if (scene() == "TeenPatti_GamePlay")
        leave(table);
    expectWalletAfterRefresh();
    sitDown();
    ui->run("expect Meera");
}

TEST_F(SeatTable, GoesToTheLobbyAndLogsOutOnASessionEndedInMidHand)
{
    sitDown();
    wait(9s);
    server->player().token = "ended";
    // The table may be between moves for a while: the server tells of the next one, and its status meets 411.
    server->server.channel("/teenpatti").broadcast("trigger", "call_status");
    waitUntil([&] { return scene() == homeScene && session().token.isEmpty(); });
    EXPECT_FALSE(services().preferences.contains("Mytoken"));
}

} // namespace
