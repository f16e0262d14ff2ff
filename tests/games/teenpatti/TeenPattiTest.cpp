/*
 * Tests the Teen Patti table against a scripted server. The fixture opens the table and
 * `startHand` takes it through join, countdown and deal into hand 512; from there a test pushes
 * socket events, reports statuses and reads what the table shows, sends or plays. The status is
 * kept between reports, so a report names only what changes and an empty one repeats the last. The
 * clock is simulated, which lets the tests pin down delays and the handling of late, repeated or
 * overtaken replies.
 */
#include "app/HandOffs.h"
#include "games/table/PotKit.h"
#include "games/teenpatti/TeenPattiSocketManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString joined = R"({"code":200,"table_data":[{"table_id":"31"}]})";
const QByteArray identity = R"({"user_id":"1042","token":"test-token"})";

// A list of fields without the outer braces, so that it can be laid over the kept status or joined
// to more fields.
const QByteArray running = R"("active_game_id":"512","game_status":1,"game_amount":"30","table_amount":"2.5",
    "chaal":"A","winner_user_id":"","cards":[],
    "table_detail":{"boot_value":"10","pot_limit":"2560","maximum_blind":"320"},
    "game_users":[{"user_id":"A","packed":"0","seen":"0"},{"user_id":"B","packed":"0","seen":"1"},
                  {"user_id":"1042","packed":"0","seen":"0"}])";

// Names no game id, so it ends whichever hand the kept status is in. A has packed and its row
// carries no cards.
const QByteArray ended = R"("game_status":2,"winner_user_id":"B","game_amount":"90",
    "cards":[{"card1":"RP2","card2":"RP3","card3":"BL9"}],
    "game_users":[{"user_id":"A","packed":"1"},{"user_id":"B","card1":"RSA","card2":"BPA","card3":"BLA"},
                  {"user_id":"1042","card1":"RP2","card2":"RP3","card3":"BL9"}])";

struct TeenPatti : ScriptedPotTable<teenpatti::TeenPattiSocketManager> {
    TeenPatti() : ScriptedPotTable("/teenpatti", "api/game/status")
    {
        // Set before the table opens, because the join sends this text just as it stands.
        rig.services().handOffs.teenPatti.bootValue = "Boot Amount: 25";
        rig.open<teenpatti::TeenPattiSocketManager>("TeenPatti_GamePlay");
        // The "0" is an empty seat. The player is drawn first and the others keep their order,
        // which gives 1042, A, B, a gap and C.
        seat({"A", "B", "1042", "0", "C"});
    }

    void startHand()
    {
        push("get-table", joined);
        report("");
        // The countdown runs out here and the table sends start-game. The hand counts as started
        // only with the reply pushed next.
        rig.wait(7s);
        push("start-game", "{}");
        report(running);
        rig.wait(2s);
    }

    // Counts from the start of the test and not from the last look, so later checks expect running
    // totals such as 4, 5, 6.
    int heard(Clip clip) const { return rig.audio.timesHeard.value(clip); }
};

TEST_F(TeenPatti, JoinsCountsDownAndStartsAfterSevenSeconds)
{
    EXPECT_THAT(sent("get-table"),
                ElementsAre(R"({"user_id":"1042","token":"test-token","boot_value":"Boot Amount: 25"})"));
    // Success without a row of table data is not a join, and ten seconds later the table still
    // waits.
    push("get-table", R"({"code":200})");
    rig.wait(10s);
    EXPECT_TRUE(table().waiting());

    push("get-table", joined);
    rig.wait(2s);
    EXPECT_TRUE(table().counting());
    // Seven less the whole seconds gone: 5 after 2 s, and 1 after 6.8 s.
    EXPECT_EQ(table().count(), 5);
    EXPECT_EQ(table().invitation()->code(), "31");
    rig.wait(4800ms);
    EXPECT_EQ(table().count(), 1);
    EXPECT_EQ(heard(Clip::Tick), 6);
    EXPECT_THAT(sent("start-game"), IsEmpty());
    rig.wait(200ms);
    EXPECT_THAT(sent("start-game"), ElementsAre(identity));
    // The countdown stays up until the server has answered start-game.
    EXPECT_TRUE(table().counting());
    push("start-game", "{}");
    EXPECT_FALSE(table().counting());
}

TEST_F(TeenPatti, AnyJoinReplyWithASeatRowStartsTheCountdown)
{
    // The row decides, not the code or the table id: a 205 with a null id starts a hand, while a
    // 200 with an empty list does not.
    const std::pair<const char *, bool> cases[] = {
        {R"({"code":200,"table_data":[{"user_id":"1042","name":"Me"}]})", true},
        {R"({"code":205,"table_data":[{"table_id":null}]})", true},
        {R"({"code":200,"table_data":[]})", false},
        {R"({"code":200})", false},
    };
    for (const auto &[reply, startsTheHand] : cases) {
        SCOPED_TRACE(reply);
        // None of these replies brings a usable table id, so the invitation has to fall back on
        // this one.
        rig.services().handOffs.teenPatti.tableId = 77;
        rig.open<teenpatti::TeenPattiSocketManager>("TeenPatti_GamePlay");
        // The cases share one rig and its record of messages, so only the difference belongs to
        // this case.
        const qsizetype started = sent("start-game").size();
        push("get-table", reply);
        rig.wait(2s);
        rig.play(startsTheHand ? "expect The hand is about to start"
                               : "reject The hand is about to start\nexpect Waiting for players");
        rig.wait(5s);
        EXPECT_EQ(sent("start-game").size() - started, startsTheHand ? 1 : 0);
        EXPECT_EQ(table().invitation()->code(), "77");
    }
}

// A join answer that comes again in mid-hand, late over a slow link or after a reconnect, starts nothing.
TEST_F(TeenPatti, AJoinAnsweredAgainInMidHandStartsNoSecondHand)
{
    startHand();
    ASSERT_EQ(sent("start-game").size(), 1);
    push("get-table", joined);
    rig.wait(2s);
    rig.play("reject The hand is about to start");
    // With the two seconds before it, this is well past the seven that a second countdown would
    // take.
    rig.wait(10s);
    EXPECT_EQ(sent("start-game").size(), 1);
    EXPECT_FALSE(table().counting());
}

TEST_F(TeenPatti, DrawsAStatus)
{
    startHand();
    // Z sits at no seat, so its row must be passed over without harm.
    report(R"("all_users":[{"user_id":"B","wallet":"12345"},{"user_id":"Z","wallet":"1"}])");
    // The timer goes to the seat whose turn it is, here A in place 1.
    push("timer", "12");

    // The table id comes from the join and the game id from the status before this one.
    EXPECT_EQ(rig.network.posts(statusPath).last().form,
              "user_id=1042&table_id=31&game_id=512&token=test-token");
    EXPECT_EQ(table().info(), "#512     Teen Patti    10");
    EXPECT_THAT(table().limits(),
                ElementsAre("1. Boot Value - 10", "2. Pot Value - 2560", "3. Max Blind - 320"));
    EXPECT_EQ(seated(), "1042,A,B,,C");
    // C has a seat but no row in the hand, so it waits like the empty seat and has no cards.
    EXPECT_EQ(marks(), "Blind,Blind,Seen,Waiting,Waiting");
    EXPECT_EQ(cardsAt(2), "# # #");
    EXPECT_EQ(cardsAt(4), "");
    EXPECT_EQ(table().seats()->at(2)->wallet(), "12.3k");
    EXPECT_EQ(table().seats()->at(1)->timer()->seconds(), 12);
    EXPECT_EQ(table().socketTimerText(), "socket timer: 12");
    // Zero takes the ring away instead of leaving an empty one.
    push("timer", "0");
    EXPECT_FALSE(table().seats()->at(1)->timer()->ringShown());
    EXPECT_EQ(table().pot(), "30");
    EXPECT_EQ(table().stake(), "2.5");
    EXPECT_EQ(table().doubledStake(), "5");
    EXPECT_TRUE(table().blind() && table().canSee() && table().offersSideShow());

    // A card code that is not known must not spoil the hand: it is passed on as it came. The cards
    // turn over within a second, so they still show their backs just after the report.
    report(R"("cards":[{"card1":"RP2","card2":"what","card3":"BL9"}],
        "game_users":[{"user_id":"A","packed":"1"},{"user_id":"B"},{"user_id":"1042","seen":"1"}])");
    EXPECT_EQ(cardsAt(0), "# # #");
    rig.wait(1s);
    EXPECT_EQ(cardsAt(0), "RP2 what BL9");
    // B's row now lacks both flags and B is still marked as seen.
    EXPECT_EQ(marks(), ",Packed,Seen,Waiting,Waiting");
    EXPECT_FALSE(table().blind() || table().canSee() || table().offersSideShow());
}

TEST_F(TeenPatti, WritesTheStakesInFull)
{
    startHand();
    report(R"("table_amount":"12345678.5")");
    // Large stakes keep their digits, with no exponent and no rounding: twice 12345678.5 is
    // written 24691357.
    EXPECT_EQ(table().stake() + ' ' + table().doubledStake(), "12345678.5 24691357");
}

TEST_F(TeenPatti, WritesTheTimerAsItCameAndCountsOnlyWholeSeconds)
{
    startHand();
    // The order matters. "12.5" and "soon" change the text but leave the seconds at the last whole
    // number, 12 and then 7.
    const QList<std::tuple<QJsonValue, QString, int>> cases{
        {"12", "socket timer: 12", 12},
        {"12.5", "socket timer: 12.5", 12},
        {7, "socket timer: 7", 7},
        {"soon", "socket timer: soon", 7},
    };
    for (const auto &[payload, text, seconds] : cases) {
        push("timer", payload);
        EXPECT_EQ(table().socketTimerText(), text);
        EXPECT_EQ(table().seats()->at(1)->timer()->seconds(), seconds) << text.toStdString();
    }
    push("timer", "12.5");
    rig.play("expect socket timer: 12.5\nshot teenpatti-timer-as-it-came");
}

TEST_F(TeenPatti, SendsEachMoveAndEndsTheTurnOnlyForAStake)
{
    startHand();
    table().gameSideShow(); // nobody has had the turn before A
    // The turn passes from B to the player, which makes B the one a side show is asked of.
    report(R"("chaal":"B")");
    report(R"("chaal":"1042")");
    table().gameSideShow();
    table().seeGame();
    table().showGame();
    table().pack();
    // Four moves have been made by now and the turn is still the player's. Only the stake below
    // gives it up.
    EXPECT_TRUE(table().ownTurn());
    table().chaal(true);
    EXPECT_FALSE(table().ownTurn());
    // Sent although the turn is over: the table does not hold a stake back, it only drops its own
    // turn.
    table().chaal(false);
    rig.settle();

    EXPECT_THAT(sent("slide-show"),
                ElementsAre(R"({"user_id":"1042","prev_user_id":"B","token":"test-token"})"));
    EXPECT_THAT(sent("see-card"), ElementsAre(identity));
    EXPECT_THAT(sent("show-game"), ElementsAre(identity));
    EXPECT_THAT(sent("pack-game"), ElementsAre(R"({"user_id":"1042","token":"test-token","timeout":"0"})"));
    EXPECT_THAT(sent("chaal"), ElementsAre(R"({"user_id":"1042","plus":"1","token":"test-token"})",
                                           R"({"user_id":"1042","plus":"0","token":"test-token"})"));
}

TEST_F(TeenPatti, FliesOneChipATurnUntilThePlayerPacks)
{
    startHand();
    EXPECT_EQ(heard(Clip::Coin), 4); // the boots

    // The turn has moved on from A and the log shows A's stake, so one chip flies from place 1.
    // The same status repeated adds none.
    report(R"("chaal":"1042","game_log":[{"user_id":"A","action":"2"}])");
    report("");
    EXPECT_EQ(heard(Clip::Coin), 5);
    EXPECT_EQ(heard(Clip::Turn), 1);
    ASSERT_EQ(table().flights()->flightsRows().size(), 1);
    EXPECT_EQ(table().flights()->flightsRows()[0].seat, 1);

    table().chaal(false);
    report(R"("chaal":"B","game_log":[{"user_id":"1042","action":"2"}])");
    // The player's own stake is heard once, although it is both made here and reported back in the
    // log.
    EXPECT_EQ(heard(Clip::Coin), 6);

    table().pack();
    // After packing, the stakes of others no longer send chips. Three seconds also let the earlier
    // flights finish.
    report(R"("chaal":"A","game_log":[{"user_id":"B","action":"2"}])");
    rig.wait(3s);
    EXPECT_EQ(heard(Clip::Coin), 6);
    EXPECT_EQ(table().flights()->flightsRows().size(), 0);
}

TEST_F(TeenPatti, PromptsOnceForASideShowAndRevealsItOnlyToItsPlayers)
{
    // WHO stands for the second player and is replaced in each use, so the same cards serve for a
    // stranger's side show and for the player's own.
    const QByteArray hands =
        R"("slide_show_from_cards":[{"user_id":"A","card1":"RS5","card2":"RS6","card3":"RS7"}],
        "slide_show_to_cards":[{"user_id":"WHO","card1":"BP2","card2":"BP3","card3":"BL8"}])";
    startHand();
    report(R"("slide_show":[{"id":"6","prev_id":"B"}],)" + QByteArray(hands).replace("WHO", "B"));
    rig.wait(1s);
    // A request to B does not prompt the player, and the hands compared stay face down.
    EXPECT_FALSE(table().sideShowAsked());
    EXPECT_EQ(cardsAt(1), "# # #");

    // The two card lists are emptied by name, as the kept status would otherwise still carry the
    // hands of A and B.
    report(
        R"("slide_show":[{"id":"7","prev_id":"1042"}],"slide_show_from_cards":[],"slide_show_to_cards":[])");
    EXPECT_TRUE(table().sideShowAsked());
    table().answerSideShow(false);
    // The repeated status still holds request 7, but an answered prompt does not come back.
    report("");
    EXPECT_FALSE(table().sideShowAsked());

    report(R"("slide_show":[{"id":"8","prev_id":"1042"}])");
    EXPECT_FALSE(table().sideShowAsked()); // until the server re-arms the prompt

    // This event arms the prompt again. Request 8 was ignored before it and is shown after it.
    push("slide-show", "{}");
    report(R"("slide_show":[{"id":"8","prev_id":"1042"}])");
    EXPECT_TRUE(table().sideShowAsked());
    // An open prompt outlasts a status without its request or with one meant for somebody else.
    for (const QByteArray lapsed : {R"("slide_show":[])", R"("slide_show":[{"id":"8","prev_id":"A"}])"})
        report(lapsed);
    rig.play("expect asks for a side show\nshot teenpatti-sideshow-unanswered");

    // A newer request arrives while the prompt for 8 is open, and the answer carries the newer id,
    // 9.
    report(R"("slide_show":[{"id":"9","prev_id":"1042"}])");
    table().answerSideShow(true);
    rig.play("reject asks for a side show");
    report(R"("slide_show":[])");
    report(R"("slide_show":[{"id":"10","prev_id":"1042"}])");
    EXPECT_FALSE(table().sideShowAsked());
    report(QByteArray(hands).replace("WHO", "1042"));
    rig.wait(1s);
    EXPECT_EQ(cardsAt(0), "BP2 BP3 BL8");
    EXPECT_EQ(cardsAt(1), "RS5 RS6 RS7");
    // The side show has turned the player's own cards over, so there is nothing left to see.
    EXPECT_FALSE(table().canSee());
    EXPECT_THAT(sent("do-slide-show"),
                ElementsAre(R"({"user_id":"1042","token":"test-token","slide_id":"7","type":"0"})",
                            R"({"user_id":"1042","token":"test-token","slide_id":"9","type":"1"})"));
}

TEST_F(TeenPatti, ShowsAnEndOnceAndStartsTheNextHandTenAndAHalfSecondsLater)
{
    startHand();
    const Seconds endedAt = rig.clock.now();
    report(ended);
    rig.wait(2s);
    // The end is reported again after two seconds, which must neither restart the wait nor sound
    // the loss twice.
    report("");
    EXPECT_EQ(table().winnerSeat(), 2);
    EXPECT_EQ(cardsAt(1), "# # #");
    EXPECT_EQ(cardsAt(2), "RSA BPA BLA");

    rig.wait(3s);
    report("");
    // A game id of "0" means no hand is running. The winner has left the table by now and it is
    // cleared, although the kept status still names B.
    report(R"("active_game_id":"0")");
    EXPECT_EQ(table().winnerSeat(), -1);
    EXPECT_EQ(table().pot(), "0.0");
    EXPECT_EQ(marks(), ",,,,");
    EXPECT_EQ(cardsAt(0), "");

    rig.waitUntil([&] { return sent("start-game").size() == 2; });
    // Measured from the first report of the end; the slack allows for the steps in which the clock
    // is advanced.
    EXPECT_NEAR((rig.clock.now() - endedAt).count(), 10.5, 0.15);
    report("");
    rig.wait(20s);
    EXPECT_EQ(sent("start-game").size(), 2);
    EXPECT_EQ(cardsAt(0), "# # #");
    EXPECT_EQ(heard(Clip::RoundLost), 1);
    // Four boots for each of the two hands.
    EXPECT_EQ(heard(Clip::Coin), 8);

    report(QByteArray(running).replace(R"("512")", R"("513")"));
    // The end of hand 513 comes with its id already back at "0" and still has to count as the
    // player's win.
    report(R"("active_game_id":"0","game_status":2,"winner_user_id":"1042")");
    rig.wait(1s);
    EXPECT_EQ(heard(Clip::RoundWin), 1);
}

TEST_F(TeenPatti, ShowsEachEndOnceHoweverLateItsReportsCome)
{
    startHand();
    const Seconds endedAt = rig.clock.now();
    report(ended);
    // Kept whole, so that later polls can be answered with exactly this old status.
    const QByteArray endOfTheHand = toJsonText(status);
    rig.wait(6s);
    // Slow polls of hand 512, answered while the next one counts down: one from before its end, then its end.
    report(R"("game_status":1,"winner_user_id":"")");
    report(ended);
    rig.waitUntil([&] { return sent("start-game").size() == 2; });
    EXPECT_NEAR((rig.clock.now() - endedAt).count(), 10.5, 0.15);

    report(R"("active_game_id":"513","game_status":1,"winner_user_id":"","chaal":"1042","game_users":[
        {"user_id":"A","packed":"0","seen":"0"},{"user_id":"B","packed":"0","seen":"0"},
        {"user_id":"1042","packed":"0","seen":"0"}])");
    EXPECT_TRUE(table().ownTurn());
    // A poll of hand 512's end that answers after one of hand 513.
    rig.network.answer(statusPath, endOfTheHand, 2s);
    push("trigger", "call_status");
    report("");
    rig.wait(3s);
    EXPECT_EQ(table().winnerSeat(), -1);
    EXPECT_EQ(cardsAt(2), "# # #");
    EXPECT_TRUE(table().ownTurn());
    rig.play("reject Winner\nwait 15");
    EXPECT_EQ(sent("start-game").size(), 2);
    EXPECT_EQ(heard(Clip::RoundLost), 1);

    // A server that lags behind itself answers a later poll with hand 512's end: the table keeps to 513, and
    // so does the next poll.
    rig.network.answer(statusPath, endOfTheHand);
    // Here nothing newer overtakes the reply, so only the hand it belongs to shows that it is old.
    push("trigger", "call_status");
    EXPECT_EQ(table().info(), "#513     Teen Patti    10");
    EXPECT_TRUE(table().ownTurn());
    push("trigger", "call_status");
    EXPECT_EQ(rig.network.posts(statusPath).last().form,
              "user_id=1042&table_id=31&game_id=513&token=test-token");
    rig.play("reject Winner\nreject #512");
}

TEST_F(TeenPatti, KeepsTheSeatWalletsOfTheEndWhileTheWinnerShows)
{
    startHand();
    report(ended + R"(,"all_users":[{"user_id":"B","wallet":"12345"}])");
    EXPECT_EQ(table().seats()->at(2)->wallet(), "12.3k");
    rig.wait(1s);
    // While the winner is on show, a new wallet in all_users is not taken up.
    report(R"("all_users":[{"user_id":"B","wallet":"54321"}])");
    EXPECT_EQ(table().seats()->at(2)->wallet(), "2.5k"); // as its seat row has it
    rig.play("expect Winner\nreject 54.3k");
}

TEST_F(TeenPatti, RestartsSilentlyAfterAnEndWithoutAWinner)
{
    startHand();
    report(ended);
    rig.wait(11s);
    // The status is still 2 from the report before, so hand 513 counts as ended although nobody
    // won it.
    report(R"("active_game_id":"513","winner_user_id":"")");
    rig.wait(1s);
    EXPECT_EQ(cardsAt(2), "# # #");
    rig.wait(10s);
    // The first hand, the one after B's win and the one after the end without a winner. The last
    // makes no sound of its own.
    EXPECT_EQ(sent("start-game").size(), 3);
    EXPECT_EQ(heard(Clip::RoundLost), 1);
}

// The flights' timings, from the moment each starts.
TEST_F(TeenPatti, FlightsKeepTheirTimes)
{
    startHand();
    // Lets the boots' chips finish, so that the rows seen below come from this test alone.
    rig.wait(3s);
    teenpatti::Flights &flights = *table().flights();
    ASSERT_THAT(flights.flightsRows(), IsEmpty());
    // Gives an empty flight when there is none, so a missing one fails the check instead of
    // reading past the list.
    const auto only = [&] { return flights.flightsRows().value(0); };
    const auto count = [&] { return flights.flightsRows().size(); };

    flights.stake(1);
    EXPECT_EQ(only().size, 0);
    rig.wait(200ms);
    EXPECT_EQ(std::pair(only().size, only().travel), std::pair(1.0, 0.0)); // grown in ten frames
    rig.wait(400ms);
    EXPECT_EQ(only().travel, 0); // waits half a second
    rig.wait(300ms);
    EXPECT_GT(only().travel, 0.3);
    EXPECT_LT(only().travel, 0.9);
    rig.play("shot teenpatti-chip-in-flight");
    rig.wait(150ms);
    EXPECT_EQ(count(), 0); // gone at a second, landed or not

    flights.throwIn(2);
    // Half a second apart, a second each.
    for (const auto &[after, cards] : {std::pair(400ms, 0), std::pair(200ms, 1), std::pair(500ms, 2),
                                       std::pair(500ms, 2), std::pair(500ms, 1), std::pair(500ms, 0)}) {
        rig.wait(after);
        EXPECT_EQ(count(), cards) << rig.clock.now().count();
    }

    flights.announce(0, "Chaal");
    rig.wait(1400ms);
    EXPECT_EQ(std::pair(only().size, only().travel), std::pair(1.0, 0.0));
    rig.wait(350ms);
    // At 1.75 s the size is halfway from 1 to 0.75, while the travel is already past its middle.
    EXPECT_NEAR(only().travel, 0.62, 0.05); // most of the way is made early
    EXPECT_NEAR(only().size, 0.875, 0.02);
    rig.play("shot teenpatti-tag-in-flight");
    rig.wait(250ms);
    EXPECT_GT(only().travel, 0.97);
    EXPECT_NEAR(only().size, 0.75, 0.02);
    rig.wait(550ms);
    EXPECT_EQ(count(), 0);
}

TEST_F(TeenPatti, JoinsAgainAfterALostLinkWithoutPayingAnotherBoot)
{
    startHand();
    rig.network.dropLinks();
    rig.play("expect Disconnected");
    rig.waitUntil([&] { return sent("get-table").size() == 2; });
    push("get-table", joined);
    rig.play("reject Disconnected\nwait 8");
    // The answered join runs the countdown and sends start-game again, but the coins stay at the
    // first four.
    EXPECT_EQ(sent("start-game").size(), 2);
    EXPECT_EQ(heard(Clip::Coin), 4);
}

TEST_F(TeenPatti, LeavesAfterARefusedJoin)
{
    push("get-table", R"({"code":406,"message":"Too poor"})");
    EXPECT_THAT(rig.toasts, ElementsAre("Too poor"));
    rig.wait(1500ms);
    // The refused player asks to leave a second and a half after the message, and stays in the
    // scene until the server answers.
    EXPECT_EQ(sent("leave-table").size(), 1);
    EXPECT_EQ(rig.scene(), "TeenPatti_GamePlay");
    push("leave-table", "{}");
    EXPECT_EQ(rig.scene(), "ZUQHomePage");
}

TEST_F(TeenPatti, BearsMoreRowsThanSeatsAndGoesHomeWithoutItsOwn)
{
    // Seven rows for five places, with the player's own in the last one. It still takes the first
    // place, and E and F are not drawn.
    seat({"A", "B", "C", "D", "E", "F", "1042"});
    startHand();
    // F has no place on the table, yet its turn, its stake and its win must not stop the next
    // hand.
    report(R"("chaal":"F","game_log":[{"user_id":"F","action":"2"}],"game_status":2,"winner_user_id":"F")");
    rig.wait(11s);
    EXPECT_EQ(seated(), "1042,A,B,C,D");
    EXPECT_EQ(sent("start-game").size(), 2);

    // Without a row of their own the player is no longer at the table, and goes home.
    seat({"A", "B"});
    report("");
    EXPECT_EQ(rig.scene(), "ZUQHomePage");
}

TEST_F(TeenPatti, OnlyTheFullClientHeedsAnEndedSession)
{
    rig.open<teenpatti::TPSocketManager>("TeenPatti_Reduced");
    report(R"("code":411)");
    push("leave-table", "{}");
    EXPECT_EQ(rig.scene(), "TeenPatti_Reduced");

    rig.open<teenpatti::TPSocketManager>("TeenPatti_GamePlay");
    // The kept status still carries code 411, so an empty report is enough to end the session
    // here.
    report("");
    EXPECT_EQ(rig.scene(), "ZUQHomePage");
}

} // namespace
