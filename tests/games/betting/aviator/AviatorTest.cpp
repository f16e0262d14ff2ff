/*
 * Plays the Aviator game against a scripted network, from plain rounding up to whole flights
 * through the interface. The fixture opens the game and names the next round; a test then bets on
 * one or both panels, announces a flight with a Game event and lets time run to see whether the
 * bets are won, lost, cancelled or kept for a later round. An answer has to be scripted before the
 * tap whose request it serves. The last tests use the rig's own server instead and check that
 * stakes and winnings add up in the wallet.
 */
#include "app/NewAudioManager.h"
#include "games/betting/aviator/Aviator_Socket.h"
#include "support/Testing.h"

namespace aviator {
namespace {

using enum BetPanel::State;
using testing::ElementsAre;

const QString lostText = "You Lost!!! Better Luck next time...";

TEST(Multiplier, ClimbsInAStraightLineAndRoundsHalvesToEven)
{
    // The climb is 1 + (time - 1) * seconds / sec, so two seconds into this flight it is 1 + 2 * 2
    // / 8 = 1.5. Past sec the value holds at time: nine seconds give 3, not 3.25.
    const AviatorGameData game{.time = 3, .sec = 8};
    EXPECT_EQ(game.multiplierAt(0), 1);
    EXPECT_EQ(game.multiplierAt(2), 1.5F);
    EXPECT_EQ(game.multiplierAt(9), 3);
    // 112.5 hundredths lie halfway and go to the even 112; rounding halves up would give 1.13.
    EXPECT_EQ(roundMultiplier(1.125F), 1.12F);
    EXPECT_EQ(roundMultiplier(1.135F), 1.14F); // 113.5 only in single precision
    EXPECT_EQ(roundMultiplier(1.126F), 1.13F);
}

// The test plays the game's server.
struct Aviator : testing::Test {
    // Members are initialised before this body runs, so the game is already open here and the body
    // scripts only what follows the opening.
    Aviator()
    {
        rig.network.answer("api/aviator/place_bet", R"({"code":200,"result":{"id":77}})");
        push("next_game_id", "501");
    }

    void push(const QString &event, const QJsonValue &payload)
    {
        rig.network.push("/aviator", event, payload);
        rig.settle();
    }

    // Announces a round of its own.
    void takeOff(double time, double sec)
    {
        // The id is raised before use, so the first round is 501, the one the constructor names as
        // next. A repeated id would not be flown.
        push("Game", QJsonObject{{"time", time}, {"game_id", ++announced}, {"sec", sec}});
    }

    // Settling lets the answer arrive, so on return the bet is placed or refused. A test that
    // needs a tap while the request is still open calls putBetButton itself.
    void bet(BetPanel &panel)
    {
        panel.putBetButton();
        rig.settle();
    }

    // Must stay ahead of the references below: members are initialised in order, and the game
    // comes out of the rig.
    Rig rig{{.games = false}};
    Aviator_Socket &game = rig.open<Aviator_Socket>("aviator");
    BetPanel &first = *game.firstPanel();
    BetPanel &second = *game.secondPanel();
    int announced = 500;
};

TEST_F(Aviator, SpeaksTheServersWords)
{
    ASSERT_EQ(rig.network.emits("Game").size(), 1);
    EXPECT_EQ(rig.network.emits("Game")[0].data, R"("Game")");
    EXPECT_EQ(rig.network.posts("api/User/profile")[0].form, "fcm=&app_version=1&id=1042&token=test-token");
    const auto history = rig.network.posts("api/User/aviator_GameHistory").value(0);
    EXPECT_EQ(history.form, "user_id=1042&token=test-token");
    EXPECT_EQ(history.headers["token"], rig.configuration.tokenLoginHeader);

    first.fixedAmount(50);
    bet(first);
    bet(second);
    second.cancelBetButton();
    takeOff(1.5, 0.101);
    rig.settle();
    bet(first);
    // The climb is 2 over 1000 seconds, or 0.002 a second, so 1.10x stands for about five seconds
    // and the cash-out still finds it.
    takeOff(3, 1000);
    rig.waitUntil([&] { return game.multiplier() == "1.10x"; });
    first.redeemButton();
    rig.settle();

    const auto placed = rig.network.posts("api/aviator/place_bet").value(0);
    EXPECT_EQ(placed.host, "socket.test");
    EXPECT_EQ(placed.headers["token"], rig.configuration.aviatorToken);
    EXPECT_EQ(placed.form, "user_id=1042&game_id=501&amount=50&token=test-token");
    EXPECT_EQ(rig.network.posts("api/aviator/cancelBet").value(0).form,
              "user_id=1042&bet_id=77&token=test-token");
    // The amount sent is the multiplier, 1.1, not the stake. The id is still 501, the last one
    // named by next_game_id, though takeOff announced this flight as 502.
    EXPECT_EQ(rig.network.posts("api/aviator/redeem").value(0).form,
              "user_id=1042&game_id=501&amount=1.1&token=test-token&bet_id=77");
}

TEST_F(Aviator, AmountStepsByTheLastChipAndStaysAboveZero)
{
    first.fixedAmount(50);
    EXPECT_EQ(first.caption(), "Bet \n50");
    // A step down from 50 by 50 would reach zero, so minus leaves the amount alone and plus then
    // goes from 50 to 100.
    first.minus();
    first.plus();
    EXPECT_EQ(first.caption(), "Bet\n 100");
    EXPECT_EQ(second.amount(), 10);
}

TEST_F(Aviator, FliesToTheCrashThenCountsDownAndStaysOnTheGround)
{
    push("aviator_timer", "3");
    EXPECT_EQ(game.waitingText(), "Waiting For Next Round.... in 3s");
    takeOff(2.37, 10);
    EXPECT_FALSE(game.waiting());
    EXPECT_EQ(rig.audio.timesHeard[Clip::TakeOff], 1);
    // The two waits bracket the ten-second flight: still flying at 9.8, blasted at 10.
    rig.wait(9.8s);
    EXPECT_TRUE(game.flight()->flying());
    EXPECT_GT(game.flight()->xAxis()->drift(), 0);
    rig.wait(200ms);
    EXPECT_TRUE(game.flight()->blasted());
    EXPECT_EQ(game.multiplier(), "2.37x");
    EXPECT_EQ(first.result(), "");

    push("aviator_timer", "5");
    rig.wait(1s);
    EXPECT_EQ(game.multiplier(), "");
    EXPECT_EQ(game.waitingText(), "");
    EXPECT_EQ(game.flight()->xAxis()->drift(), 0);
    EXPECT_EQ(rig.network.posts("api/User/aviator_myHistory").size(), 1);
    // A figure that comes while the 5 is pending does not replace it: the 4s below can only follow
    // from the 5.
    push("aviator_timer", "1");
    rig.wait(1s);
    EXPECT_EQ(game.waitingText(), "Waiting For Next Round.... in 4s");

    // The countdown has run out by now, yet the plane stays down: a flight starts with a Game
    // event, not with the end of the count.
    rig.wait(20s);
    EXPECT_FALSE(game.flight()->flying());
    takeOff(2, 10);
    EXPECT_FALSE(game.flight()->blasted());
}

TEST_F(Aviator, EachPanelLosesOnItsOwnAndABetForTheNextRoundSurvives)
{
    bet(second);
    EXPECT_EQ(second.notice(), "Bet Placed, Please Wait For The Round to Start!");
    // With time 1 the multiplier stays at 1 throughout, so the running amount is the bare stake of
    // 10.
    takeOff(1, 2);
    EXPECT_EQ(second.notice(), "");
    EXPECT_EQ(second.runningAmount(), "10.0");
    // Laid in mid-flight, this bet belongs to the round after, so the crash that ends the other
    // panel's bet must leave it placed.
    bet(first);
    rig.wait(2s);
    EXPECT_EQ(second.state(), NoBet);
    EXPECT_EQ(second.result(), lostText);
    EXPECT_EQ(first.state(), BetPlaced);
    EXPECT_EQ(first.result(), "");

    rig.wait(2s);
    EXPECT_EQ(second.result(), "");
    // A flight of zero seconds crashes as it starts, so the loss shows without a wait.
    takeOff(1, 0);
    EXPECT_EQ(first.result(), lostText);
    EXPECT_EQ(second.result(), "");
}

// A round announced again, late over a slow link, does not fly again: the bet on the next round waits for it.
TEST_F(Aviator, ARoundAnnouncedAgainIsNotFlownAgain)
{
    takeOff(2, 1);
    rig.wait(1.5s);
    bet(first);
    // 501 is the id of the flight above. Flown again, either length would be over before the
    // checks below, and first would have lost its bet.
    for (const double sec : {1.0, 0.0})
        push("Game", QJsonObject{{"time", 2}, {"game_id", 501}, {"sec", sec}});
    rig.wait(2s);
    EXPECT_EQ(first.state(), BetPlaced);
    EXPECT_EQ(first.result(), "");
    EXPECT_EQ(rig.audio.timesHeard[Clip::TakeOff], 1);

    takeOff(3, 2);
    EXPECT_EQ(first.state(), InFlight);
    EXPECT_TRUE(game.flight()->flying());
}

TEST_F(Aviator, ADoubleTapSendsOneRequest)
{
    // Not settled, so the second tap meets an open request, while the third meets a placed bet.
    // Neither may send another.
    first.putBetButton();
    bet(first);
    bet(first);
    takeOff(5, 10);
    first.redeemButton();
    first.redeemButton();
    rig.settle();
    EXPECT_EQ(rig.network.posts("api/aviator/place_bet").size(), 1);
    EXPECT_EQ(rig.network.posts("api/aviator/redeem").size(), 1);
}

TEST_F(Aviator, ABetThatIsNotMadeSaysWhy)
{
    rig.network.answer("api/aviator/place_bet", R"({"code":406,"message":"Low balance"})");
    bet(first);
    // A 200 without an id in its result makes no bet, and the panel says so in a passing notice.
    // The refusal before it shows the server's message as a toast.
    rig.network.answer("api/aviator/place_bet", R"({"code":200})");
    bet(first);
    EXPECT_EQ(first.notice(), "Please wait for the next round");
    rig.wait(2s);
    EXPECT_EQ(first.notice(), "");
    // With no next round to name, the panel asks nothing of the server, hence two requests for
    // three taps.
    push("next_game_id", "");
    bet(first);
    EXPECT_THAT(rig.toasts, ElementsAre("Low balance", "Please wait for next round"));
    EXPECT_EQ(rig.network.posts("api/aviator/place_bet").size(), 2);
    EXPECT_EQ(first.state(), NoBet);
}

TEST_F(Aviator, OnlyAnUnrefusedCancelTakesTheBetBack)
{
    const auto cancel = [&] {
        first.cancelBetButton();
        rig.settle();
        return first.state();
    };
    bet(first);
    rig.network.fail("api/aviator/cancelBet");
    EXPECT_EQ(cancel(), BetPlaced);
    rig.network.answer("api/aviator/cancelBet", R"({"code":406,"message":"Too late"})");
    EXPECT_EQ(cancel(), BetPlaced);
    // The body is not JSON, yet it releases the bet: what counts is that the request went through
    // and was not refused.
    rig.network.answer("api/aviator/cancelBet", "OK");
    EXPECT_EQ(cancel(), NoBet);
    EXPECT_EQ(first.notice(), "");
}

TEST_F(Aviator, ACashOutThatCrossesTheCrashWaitsForTheServersWord)
{
    bet(first);
    bet(second);
    takeOff(2, 1);
    rig.network.answer("api/aviator/redeem", R"({"code":200,"user_winning_amt":10.5})", 1.5s);
    first.redeemButton();
    // Lets the first panel's request go out against the winning answer before the refusal replaces
    // it.
    rig.settle();
    rig.network.answer("api/aviator/redeem", R"({"code":406,"message":"Too late"})", 1.5s);
    second.redeemButton();
    // The crash comes at one second and both answers at 1.5, so at 1.2 neither panel may show a
    // loss: its cash-out is still open.
    rig.wait(1.2s);
    EXPECT_EQ(first.result() + second.result(), "");
    rig.wait(500ms);
    EXPECT_EQ(first.result(), "You won 10.5");
    EXPECT_EQ(first.floatingWin(), "+10.5");
    EXPECT_EQ(second.result(), lostText);
    EXPECT_THAT(rig.toasts, ElementsAre("Too late"));
}

TEST_F(Aviator, WritesTheWalletAndTheWinInFull)
{
    // QString::number with its default six digits would turn 12345668.5 into 1.23457e+07, so a
    // figure this long shows whether the full form is kept.
    rig.session().setWallet("12345678.5");
    rig.network.answer("api/User/profile", R"({"code":406})"); // leaves the panel's own figure
    rig.play("tap bet.1\nexpect 12345668.5");
    takeOff(2, 3);
    rig.network.answer("api/aviator/redeem", R"({"code":200,"user_winning_amt":12345678.75})");
    rig.play(
        "tap cashout.1\nexpect You won 12345678.75\nexpect +12345678.75\nwait 0.2\nshot aviator-large-win");
}

// Whatever the server says to a cash-out ends the bet: the panel sends no second cash-out, loses nothing at
// the crash and takes a bet for the next round during the flight.
TEST_F(Aviator, ARefusedCashOutStillEndsTheBet)
{
    bet(first);
    takeOff(2, 3);
    rig.network.answer("api/aviator/redeem", R"({"code":406,"message":"Cash out closed"})");
    rig.play("tap cashout.1\nexpect Cash out closed\nreject You won\ntap bet.1\nexpect Bet Placed\n"
             "shot aviator-refused-cash-out");
    EXPECT_TRUE(game.flight()->flying());
    rig.play("wait 2.8\nreject You Lost");
    EXPECT_TRUE(game.flight()->blasted());
    EXPECT_EQ(rig.network.posts("api/aviator/redeem").size(), 1);
    EXPECT_EQ(rig.network.posts("api/aviator/place_bet").size(), 2);
    EXPECT_EQ(first.state(), BetPlaced);
}

TEST_F(Aviator, BadEventsLeaveTheNextRoundPlayable)
{
    bet(first);
    // These are strings of JSON text, where takeOff pushes an object. A payload that is no object,
    // lacks its id, or has an unreadable time or an absurd length starts no round, so the bet
    // waits on.
    for (const char *payload :
         {"crash", "[1]", R"({"time":2,"sec":3})", R"({"time":"x","game_id":1,"sec":3})",
          R"({"time":2,"game_id":1,"sec":1e300})"}) {
        push("Game", payload);
        EXPECT_EQ(first.state(), BetPlaced) << payload;
    }
    push("aviator_timer", "soon");
    // A negative length is not turned away like those: the round counts as flown and the bet is
    // gone.
    takeOff(2, -4);
    EXPECT_EQ(first.state(), NoBet);
    push("aviator_timer", "9"); // and never another: the countdown cannot end by itself
    rig.wait(5s);
    // Quoted numbers are read as numbers, and the countdown need not have ended. The id 7 is below
    // the last one and still flies, so ids need not rise.
    push("Game", R"({"time":"1.5","game_id":"7","sec":"1"})");
    EXPECT_TRUE(game.flight()->flying());
    rig.wait(1s);
    EXPECT_EQ(game.multiplier(), "1.50x");
}

TEST_F(Aviator, SoundsFollowTheSwitch)
{
    push("Blast", "");
    // Passing true silences the game: the Blast before this line is the one crash heard, and the
    // take-off after it is mute.
    rig.services().audio.toggleSound(true);
    push("Blast", "");
    takeOff(2, 5);
    EXPECT_EQ(rig.audio.timesHeard[Clip::Crash], 1);
    EXPECT_EQ(rig.audio.timesHeard[Clip::TakeOff], 0);
}

TEST_F(Aviator, OnlyTheOwnHistoryMindsTheCode)
{
    const auto refresh = [&](const QByteArray &reply) {
        rig.network.answer("api/User/aviator_GameHistory", reply);
        rig.network.answer("api/User/aviator_myHistory", reply);
        game.allBets()->refresh();
        game.myBets()->refresh();
        rig.settle();
    };
    refresh(R"({"code":200,"game_data":[{"name":"Asha","bet":"50","amount":"1","winning_amount":"75"}]})");
    EXPECT_THAT(game.myBets()->betsRows(), ElementsAre(AviatorgamehistorGameData{"Asha", "50", "75"}));
    // Both lists get the same 404. The list of all bets still counts its two empty rows; the own
    // list drops its rows, while its title keeps the 1 of the answer before.
    refresh(R"({"code":404,"game_data":[{},{}]})");
    EXPECT_EQ(game.allBets()->title(), "All Bets 2");
    EXPECT_EQ(game.myBets()->title(), "My Bets 1");
    EXPECT_TRUE(game.myBets()->betsRows().isEmpty());
}

// Its screenshots are named aviator-SHAPEwaiting and so on.
void playAFlight(QSize screen, const QString &shape)
{
    SCOPED_TRACE(shape.toStdString());
    Rig rig({.screen = screen});
    rig.server.random = Random(5); // its first flight reaches 2.96x
    rig.play("tap tile.20\nscene aviator");
    auto &game = rig.controller<Aviator_Socket>();
    // From 10000, panel 1 stakes 100. Panel 2 stakes 10, gets it back on the cancel, steps up to
    // 20 and stakes that, which leaves 9880.
    rig.play(QString(R"(
        tap amount.1.100
        tap bet.1
        tap bet.2
        tap cancel.2
        tap plus.2
        tap bet.2
        expect 9880
        shot aviator-%1waiting
        expect 1.90x)")
                 .arg(shape));
    rig.play("tap cashout.1");
    const QString multiplier = game.multiplier().chopped(1);
    rig.play("expect You won \nwait 0.3\nshot aviator-" + shape + "flight");
    // The stake was 100, so a cash-out at 1.90x wins 190 and the wallet ends at 9880 + 190 =
    // 10070, with panel 2's stake of 20 lost. Rounding removes the floating-point error of the
    // product.
    const double won = std::round(multiplier.toDouble() * 100);
    EXPECT_EQ(game.firstPanel()->result(), "You won " + QString::number(won));

    rig.waitUntil([&] { return game.flight()->blasted(); });
    rig.play(QString(R"(
        expect You Lost!!!
        wait 0.25
        shot aviator-%1crash
        expect My Bets 2
        wait 2
        shot aviator-%1countdown)")
                 .arg(shape));
    EXPECT_EQ(rig.player().wallet(), 9880 + won);
    EXPECT_EQ(game.wallet(), QString::number(9880 + won));
    rig.play("tap mainmenu\nscene ZUQHomePage\nwait 0.1");
    EXPECT_EQ(rig.network.openLinks(), 0);
}

TEST(AviatorPlay, OneBetIsCashedOutOneIsLostAndTheWalletAddsUp)
{
    playAFlight({1280, 720}, "");
}

TEST(AviatorPlay, OnLongPhonesAndTablets)
{
    playAFlight({1600, 720}, "long-");
    playAFlight({960, 720}, "tablet-");
}

} // namespace
} // namespace aviator
