/*
 * Drives the poker table with scripted server messages and checks what it shows and sends. The
 * fixture joins table 31 with a rival A and a rival B; startHand then takes it through the
 * countdown to a running hand on the player's turn. Status reports build on one another: a test
 * names only the fields that change, and an empty report repeats the state as it stands. The order
 * of reports within a test therefore matters.
 */
#include "app/HandOffs.h"
#include "games/poker/PokerGameSocketManager.h"
#include "games/table/PotKit.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fields without the outer braces, so that tests can join several pieces with commas.
const QByteArray running = R"("game_status":1,"game_amount":"150","table_amount":40,"chaal":"1042","check":0,
    "middle_card":[],"cards":[{"card1":"RP_K","card2":"BLK"}],
    "game_users":[{"user_id":"A","total_amount":"100"},{"user_id":"1042","total_amount":"2500"}])";

const QByteArray fiveMiddleCards =
    R"("middle_card":[{"card":"RP9"},{"card":"RP7"},{"card":"RP2"},{"card":"BL3"},{"card":"RP4"}])";

struct Poker : ScriptedPotTable<poker::PokerGameSocketManager> {
    Poker() : ScriptedPotTable("/poker", "api/poker/status")
    {
        // The blind has to be set before the scene opens, as joining already sends it as blind_1.
        rig.services().handOffs.poker.blind1Value = "25";
        rig.open<poker::PokerGameSocketManager>("GamePlay");
        push("table-users", R"({"code":200,"table_data":[{"poker_table_id":"31"}]})");
        // An id of "0" is an empty seat. The player is shown at seat 0 and the others follow in
        // the reply's order with the gaps closed, so A is at seat 1.
        seat({"A", "0", "B", "1042"});
    }

    // Needs two seated players, or the countdown never begins.
    void startHand()
    {
        report("");
        // Outlasts the countdown, which ends between 6.7 and 7 seconds after the report.
        rig.wait(7s);
        push("start-game", "{}");
        // The number is the id of the hand, which the moves send back as game_id.
        push("trigger", "512");
        report(running);
        rig.wait(2s);
    }

    // The exact text of a move. The rule and value are the evaluator's rank and sum for the
    // player's cards; the type is 1 for a check, 2 for a call and 3 for a raise.
    static QByteArray move(const char *rule, const char *value, const char *type, const char *amount)
    {
        return QString(R"({"user_id":"1042","plus":"0","token":"test-token","rule":"%1","value":"%2",)"
                       R"("game_id":"512","chaal_type":"%3","amount":"%4"})")
            .arg(rule, value, type, amount)
            .toUtf8();
    }
};

TEST_F(Poker, WaitsForASecondPlayerAndThenCountsDownOnce)
{
    EXPECT_THAT(sent("table-users"),
                ElementsAre(R"({"user_id":"1042","token":"test-token","blind_1":"25"})"));
    // With the player alone, even 10 seconds of waiting must not start a hand.
    seat({"0", "1042"});
    report("");
    rig.wait(10s);
    EXPECT_TRUE(table().waiting());
    EXPECT_EQ(rig.network.posts(statusPath).last().form,
              "user_id=1042&poker_table_id=31&game_id=&token=test-token");

    seat({"A", "0", "B", "1042", "C"});
    report("");
    // The second report comes while the countdown runs and must not set another going, which would
    // send start-game twice.
    report("");
    EXPECT_EQ(seated(), "1042,A,B,C,");
    rig.wait(6700ms);
    EXPECT_FALSE(table().waiting());
    EXPECT_EQ(table().count(), 1);
    EXPECT_THAT(sent("start-game"), IsEmpty());
    rig.wait(10s);
    EXPECT_THAT(sent("start-game"),
                ElementsAre(R"({"user_id":"1042","token":"test-token","blind_1":"25","table_id":"31"})"));
}

TEST_F(Poker, ACountdownThatEndsWhileTheLinkIsDownIsRunAgain)
{
    report("");
    rig.network.offline = true;
    rig.network.dropLinks();
    // Longer than the countdown, so it ends with no link to send start-game over.
    rig.wait(8s);
    rig.network.offline = false;
    // The second table-users shows that the table has joined again; only then can a report restart
    // the countdown.
    rig.waitUntil([&] { return sent("table-users").size() == 2; });
    report("");
    rig.wait(7s);
    EXPECT_EQ(sent("start-game").size(), 1);
}

TEST_F(Poker, EveryMoveSendsWhatItsButtonShows)
{
    startHand();
    EXPECT_EQ(table().pot(), "Total Bet: 150");
    // The own row comes first, although the report lists A before the player.
    EXPECT_EQ(table().standingsRows()[0].bet, "2500");
    EXPECT_EQ(table().typeText(), "PAIR");
    EXPECT_EQ(table().callText(), "CALL 40");
    // The raise is twice the pot of 150. The slider starts from A's 100, and 50 on it adds half:
    // 150.00.
    EXPECT_EQ(table().raiseText(), "RAISE 300");
    EXPECT_EQ(table().sliderText(), "100.00");
    table().call();
    // A move closes the player's turn at once, without waiting for the next report.
    EXPECT_FALSE(table().seats()->at(0)->timer()->isChaal());
    table().raise();
    table().sliderRaiseButton();
    table().sliderRaise(50);
    EXPECT_EQ(table().sliderText(), "150.00");

    // The pot can't be read as a number now, so the raise below sends nothing, while the slider
    // still works: A's 25 plus the half kept from before is 37.50.
    report(fiveMiddleCards + R"(,"game_amount":"lots","game_users":[{"user_id":"A","total_amount":"25"}])");
    EXPECT_EQ(table().typeText(), "FLUSH");
    EXPECT_EQ(table().sliderText(), "37.50");
    table().sliderRaiseButton();
    table().raise();
    table().check();
    table().pack();
    rig.settle();
    // Moving the slider alone sends nothing. The value 51 is the sum of all seven cards: 13 + 13 +
    // 9 + 7 + 2 + 3 + 4.
    EXPECT_THAT(sent("chaal"),
                ElementsAre(move("9", "0", "2", "0"), move("9", "0", "3", "300"), move("9", "0", "3", "100"),
                            move("5", "51", "3", "37.5"), move("5", "51", "1", "0")));
    EXPECT_THAT(sent("pack-game"), ElementsAre(R"({"user_id":"1042","token":"test-token","timeout":"0"})"));
}

TEST_F(Poker, ARaiseSendsItsAmountInFull)
{
    startHand();
    // Twice this pot is 12345678.5, which a conversion to six significant digits would turn into
    // 1.23457e+07.
    report(R"("game_amount":"6172839.25")");
    table().raise();
    rig.settle();
    EXPECT_THAT(sent("chaal"), ElementsAre(move("9", "0", "3", "12345678.5")));
}

TEST_F(Poker, OffersCallOrCheckOnlyOnTheOwnTurn)
{
    startHand();
    // Each case builds on those before it. The last one gives the turn back to the player, with
    // check still 0, so that only the game's status can be what withholds the call.
    const QList<std::tuple<QByteArray, bool, bool>> cases{
        {R"("check":0)", true, false},
        {R"("check":1)", false, true},
        {R"("check":2)", false, false},
        {R"("check":0,"chaal":"A")", false, false},
        {R"("chaal":"1042","game_status":2)", false, false},
    };
    for (const auto &[change, call, check] : cases) {
        report(change);
        EXPECT_EQ(std::pair(table().canCall(), table().canCheck()), std::pair(call, check)) << change.data();
    }
}

TEST_F(Poker, TheTurnRingFillsAsTheServerCountsDownAndStaysFullAtZero)
{
    startHand();
    const table::ChaalSlider &own = *table().seats()->at(0)->timer();
    // The values fit a turn of 30 seconds: 20 left is 1 - 20/30 = 1/3, and 45 left would be
    // negative but is held at 0.
    for (const auto &[seconds, value] : {std::pair(20, 1 / 3.0), std::pair(0, 1.0), std::pair(45, 0.0)}) {
        push("poker_timer", QString::number(seconds));
        EXPECT_TRUE(own.ringShown()) << seconds;
        EXPECT_EQ(own.seconds(), seconds);
        EXPECT_DOUBLE_EQ(own.value(), value) << seconds;
    }
    report(R"("chaal":"A")");
    EXPECT_FALSE(own.ringShown());
    EXPECT_TRUE(table().seats()->at(1)->timer()->ringShown());
}

TEST_F(Poker, LaysTheNewestMiddleCardLast)
{
    startHand();
    report(R"("middle_card":[{"card":"RP2"},{"card":"BL3"},{"card":"RP4"}])");
    // The server puts the newest card in front; the table must append it, so that the cards
    // already lying there keep their places.
    report(R"("middle_card":[{"card":"RP7"},{"card":"RP2"},{"card":"BL3"},{"card":"RP4"}])");
    rig.wait(2s);
    EXPECT_EQ(cardsAt(5), "RP2 BL3 RP4 RP7");
    EXPECT_EQ(cardsAt(0), "RP_K BLK");
    EXPECT_EQ(cardsAt(1), "# #");
}

TEST_F(Poker, AWatcherWithoutCardsSeesEveryMiddleCard)
{
    report(running + "," + fiveMiddleCards);
    rig.wait(7s);
    // Neither own cards nor an own row: the player only watches, so no rank may be shown.
    report(R"("cards":null,"chaal":"A","game_users":[{"user_id":"A"},{"user_id":"B"}])");
    rig.wait(3s);
    EXPECT_EQ(cardsAt(5), "RP2 BL3 RP4 RP7 RP9");
    EXPECT_EQ(marks().left(9), "Waiting,,");
    EXPECT_EQ(table().typeText(), "");
    EXPECT_TRUE(table().seats()->at(1)->timer()->isChaal());
}

TEST_F(Poker, AnUnknownCardKeepsTheLastRankAndTheTableGoing)
{
    startHand();
    // With the third king the hand would rank higher, but one unreadable name leaves it unranked.
    // The rest of the same report, here the check, must still take effect.
    report(R"("middle_card":[{"card":"RPK"},{"card":"??"},{"card":"RP4"}],"check":1)");
    EXPECT_EQ(table().typeText(), "PAIR");
    EXPECT_TRUE(table().canCheck());
}

TEST_F(Poker, ShowsAnEndOnceAndRestartsEvenIfTheWinnerHasGone)
{
    startHand();
    report(
        R"("game_status":2,"winner_user_id":"A","game_users":[{"user_id":"A","card1":"RSA","card2":"BPA"}])");
    rig.wait(1s);
    // Tells of the same end again while the winner shows; the sound count below proves that it was
    // not played twice.
    report("");
    EXPECT_EQ(table().winnerSeat(), 1);
    EXPECT_EQ(cardsAt(1), "RSA BPA");
    rig.wait(1s);
    EXPECT_EQ(table().winnerSeat(), -1);
    EXPECT_EQ(cardsAt(0) + table().pot() + table().standingsRows()[0].bet, "");
    EXPECT_EQ(table().typeText(), "PAIR"); // until the next hand is ranked
    rig.play("expect PAIR\nshot poker-restart-keeps-the-rank");
    rig.wait(7s);
    EXPECT_EQ(sent("start-game").size(), 2);
    EXPECT_EQ(rig.audio.timesHeard[Clip::RoundLost], 1);

    // Nobody at the table has the id Z, so there is no seat to mark, yet the next countdown must
    // still follow.
    report(R"("active_game_id":513,"winner_user_id":"Z")");
    // Covers the 2 seconds in which a winner shows and the 7 of the countdown.
    rig.wait(9s);
    EXPECT_EQ(sent("start-game").size(), 3);
}

TEST_F(Poker, TheRestartCountsThoseWhoSitAtTheTableNowAndWaitsForASecondPlayer)
{
    seat({"A", "0", "0", "1042"});
    // Gives the hand its id, by which later reports of its end are known to be the same one.
    report(R"("active_game_id":512)");
    startHand();
    report(
        R"("game_status":2,"winner_user_id":"A","game_users":[{"user_id":"A","card1":"RSA","card2":"BPA"}])");
    // The rival leaves while the winner shows, and the server tells of the same end with one seat.
    rig.wait(1s);
    seat({"0", "0", "0", "1042"});
    report("");
    EXPECT_EQ(seated(), "1042,,,,");
    rig.wait(1s);
    rig.play(R"(expect Waiting for players
                wait 10
                expect Waiting for players
                reject The hand is about to start
                shot poker-waits-for-a-second-player)");
    // The one counted here was sent by startHand.
    EXPECT_EQ(sent("start-game").size(), 1);

    // A new player sits down while the server still tells of the hand that ended.
    seat({"0", "C", "0", "1042"});
    report("");
    EXPECT_EQ(seated(), "1042,C,,,");
    rig.wait(2s);
    rig.play("expect The hand is about to start");
    EXPECT_EQ(table().count(), 5);
    rig.wait(5s);
    rig.play("wait 10");
    EXPECT_THAT(sent("start-game").mid(1),
                ElementsAre(R"({"user_id":"1042","token":"test-token","blind_1":"25","table_id":"31"})"));
}

TEST_F(Poker, ALateReportOfAnEndAlreadyShownLeavesTheNextHandAlone)
{
    report(R"("active_game_id":512)");
    startHand();
    report(
        R"("game_status":2,"winner_user_id":"A","game_users":[{"user_id":"A","card1":"RSA","card2":"BPA"}])");
    // Copied now, because the reports below overwrite the state with that of hand 513.
    const QByteArray endOfTheHand = toJsonText(status);
    rig.waitUntil([&] { return sent("start-game").size() == 2; });
    push("start-game", "{}");
    report(R"("active_game_id":513,"game_status":1,"winner_user_id":"","game_amount":"45",
        "game_users":[{"user_id":"A","total_amount":"10"},{"user_id":"1042","total_amount":"10"}])");
    rig.wait(3s);
    ASSERT_TRUE(table().canCall());

    // Polls of hand 512, one of them slow enough to answer after a reply about hand 513.
    rig.network.answer(statusPath, endOfTheHand, 2s);
    // This trigger asks for a poll, whose answer takes 2 seconds; the report after it is answered
    // first.
    push("trigger", "call_status");
    report("");
    rig.wait(3s);
    rig.network.answer(statusPath, endOfTheHand);
    push("trigger", "call_status");
    EXPECT_EQ(table().winnerSeat(), -1);
    EXPECT_EQ(cardsAt(1), "# #");
    EXPECT_TRUE(table().canCall());
    // A raise is reckoned from hand 513's pot, not from the one of the report that came late.
    table().raise();
    rig.settle();
    // Twice 45 is 90; the pot of 150 from hand 512 would have given 300.
    EXPECT_TRUE(sent("chaal").last().contains(R"("amount":"90")")) << sent("chaal").last().toStdString();
    rig.play("reject Winner\nwait 10");
    EXPECT_EQ(sent("start-game").size(), 2);
    EXPECT_EQ(rig.audio.timesHeard[Clip::RoundLost], 1);
}

TEST_F(Poker, LeavesOnlyWhenTheServerAgrees)
{
    table().leave();
    // A refusal leaves the player in the scene; only code 200 leads home.
    push("leave-table", R"({"code":406})");
    EXPECT_EQ(rig.scene(), "GamePlay");
    push("leave-table", R"({"code":200})");
    EXPECT_EQ(rig.scene(), "ZUQHomePage");
}

TEST_F(Poker, GoesHomeThreeSecondsAfterARefusedJoin)
{
    push("table-users", R"({"code":406,"message":"Too poor"})");
    rig.wait(2800ms);
    EXPECT_THAT(rig.toasts, ElementsAre("Too poor"));
    EXPECT_EQ(rig.scene(), "GamePlay");
    rig.wait(200ms);
    EXPECT_EQ(rig.scene(), "ZUQHomePage");
}

TEST_F(Poker, ALostSeatLeadsToTheLobby)
{
    // The reply no longer lists the player's id, which ends the stay and must close the link too.
    seat({"A", "B"});
    report("");
    EXPECT_EQ(rig.scene(), "ZUQHomePage");
    EXPECT_EQ(rig.network.openLinks(), 0);
}

} // namespace
