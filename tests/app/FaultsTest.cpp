// Faults on the traffic between the client and a practice server in the test's own process, whose state the
// tests read and change.

#include "Faults.h"
#include "Games.h"
#include "app/Amounts.h"
#include "core/Listener.h"
#include "core/Profiles.h"
#include "games/betting/Round.h"
#include "games/betting/aviator/Aviator_Socket.h"
#include "games/teenpatti/TeenPattiSocketManager.h"

using namespace faults;

namespace {

// The practice server in the test's own process, on a port of its own.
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

class Faults : public OverSockets
{
protected:
    Faults()
    {
        startServer();
        startApp(server->player().mobile, server->player().id);
    }
    ~Faults() override { stopApp(); } // before the server goes

    void startServer()
    {
        server = std::make_unique<PracticeServer>(clock, configuration);
        relay.relayTo(server->port());
    }

    // The server goes in mid-round, its connections reset, and comes back with everything that it kept lost.
    void restartServer()
    {
        relay.cutOff();
        server.reset();
        QTest::qWait(300);
        startServer();
        ASSERT_TRUE(relay.listen());
    }

    QString serverWallet() override { return practice::money(server->player().wallet()); }

    std::unique_ptr<PracticeServer> server;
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

    void awaitRound(betting::Round &round, const std::string &what, const std::function<bool()> &done,
                    Seconds limit = 120s)
    {
        waitUntil(done, limit, what, [&] {
            return (testing::Message()
                    << "timer \"" << round.timerText().toStdString() << "\", time left " << round.timeLeft()
                    << (round.waitingBanner() ? ", waiting banner" : "")
                    << (round.bettingBanner() ? ", betting banner" : ""))
                .GetString();
        });
    }

    // Until the betting of a round has `left` seconds or more.
    void awaitBetting(betting::Round &round, double left = 4, Seconds limit = 60s)
    {
        awaitRound(
            round, "betting with " + std::to_string(int(left)) + " s left",
            [&] { return parseNumber(round.timerText()).value_or(0) >= left && !round.waitingBanner(); },
            limit);
    }
    void awaitClose(betting::Round &round)
    {
        awaitRound(round, "the close", [&] { return round.timeLeft() == 0; });
    }
    void awaitWaitingBanner(betting::Round &round)
    {
        awaitRound(round, "the waiting banner", [&] { return round.waitingBanner(); });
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
        awaitRound(round, "the timer at 0", [&] { return round.timerText() == "0"; });
        awaitWaitingBanner(round);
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
        awaitRound(round, "the timer at 0", [&] { return round.timerText() == "0"; });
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

// Replies late and out of order and frames late, some of them twice and as much as two rounds later: each
// round is settled once, once the server has closed it, and the wallet comes right.
TEST_P(EveryLiveGame, ScrambledTrafficSettlesEachRoundOnceAndOnlyOnceItHasClosed)
{
    relay.scramble(7, 7500ms);
    relay.spoil(Fault::Scrambled, 1s);
    betting::Round &round = enter();
    round.chooseChip(round.chipChoices().first());
    for (int played = 0; played < 5; ++played) {
        SCOPED_TRACE(testing::Message() << "round " << played);
        awaitBetting(round, 12, 120s);
        bet(round, 1);
        awaitClose(round);
        awaitWaitingBanner(round);
    }
    relay.spoil(Fault::None);
    wait(5s);
    round.leave();
    waitUntil([&] { return scene() == homeScene; });
    expectWalletAfterRefresh();
    EXPECT_EQ(served(), sent());

    const QString getResult = QString(GetParam().placeBet).replace("place_bet", "get_result");
    QStringList settled;
    for (const auto &[form, reply] : network.answered(getResult)) {
        const Fields fields = fromForm(form);
        settled.append(std::ranges::find(fields, QString("game_id"), &Field::key)->value.toString());
        EXPECT_FALSE(reply.contains("This round has no result")) << "round " << settled.last().toStdString();
    }
    EXPECT_EQ(QSet(settled.begin(), settled.end()).size(), settled.size()) << settled.join(' ').toStdString();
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

// A request waits for its reply without a time limit: a login answered after 35 s logs the player in.
TEST_F(Faults, ALoginAnsweredLateLogsIn)
{
    play({"tap logout", "type login.mobile " + server->player().mobile, "type login.password practice"});
    ASSERT_TRUE(session().token.isEmpty());
    relay.spoil(Fault::Late, 35s);
    play({"tap login.submit"});
    waitUntil([&] { return !session().token.isEmpty(); }, 60s * speed);
    relay.spoil(Fault::None);
    EXPECT_EQ(services().preferences.text("Mymobile"), server->player().mobile);
    play({"expect " + server->player().name});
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
        driver().run("tap tile.9");
        driver().run("tap join.0");
        driver().run("scene TeenPatti_GamePlay");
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
    driver().run("expect Meera");
}

struct SeatGame {
    const char *name;
    QString nsp;
    QStringList sitDown;
};

class EverySeatGame : public Faults, public WithParamInterface<SeatGame>
{
};

const SeatGame seatGames[] = {
    {"TeenPatti", "/teenpatti", {"tap tile.9", "tap join.0", "scene TeenPatti_GamePlay"}},
    {"PointsRummy", "/rummy", toPointsRummy},
};

INSTANTIATE_TEST_SUITE_P(, EverySeatGame, ValuesIn(seatGames),
                         [](const auto &info) { return info.param.name; });

TEST_P(EverySeatGame, GoesToTheLobbyAndLogsOutOnASessionEndedInMidHand)
{
    play(GetParam().sitDown);
    wait(9s);
    server->player().token = "ended";
    // The table may be between moves for a while: the server tells of the next one, and its status meets 411.
    server->server.channel(GetParam().nsp).broadcast("trigger", "call_status");
    waitUntil([&] { return scene() == homeScene && session().token.isEmpty(); });
    EXPECT_FALSE(services().preferences.contains("Mytoken"));
}

} // namespace
