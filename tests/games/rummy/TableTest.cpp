/*
 * Plays the points, deal and pool rummy tables against a server scripted by the test, and checks
 * what each table sends, draws and does next. A test seats the player "1042", feeds the table
 * status polls and socket events, then reads back the emitted messages, the hand, the seats and
 * the scene. The order of those steps is part of what is tested: a poll may come before the cards,
 * during the countdown to the next game or after the link is lost. Where the tables behave
 * differently, the expectation branches on the scene name.
 */
#include "Items.h"
#include "ScriptedTable.h"
#include "app/InternetCheck.h"

#include "games/rummy/points/CachetaConnection.h"

using namespace rummy;
using testing::ElementsAre;

TEST(Table, JoinsPollsAndAsksForTheCardsOnce)
{
    // The line under test is put together from the game id 512, the table's own title and the boot
    // value 80 that the player joined with.
    const std::pair<Variant, const char *> cases[] = {{pointsTable, "#512     Point Rummy    80"},
                                                      {dealTable, "#512     Deal Rummy    80"},
                                                      {poolTable, "#512     Pool Rummy    80"}};
    for (const auto &[variant, info] : cases) {
        ScriptedTable t(variant);
        EXPECT_EQ(t.network.emits("get-table").last().data,
                  R"({"user_id":"1042","token":"test-token","no_of_players":"2","boot_value":"80"})");
        t.deal();
        t.status();
        EXPECT_EQ(t.network.posts(variant.statusPath).last().form,
                  "user_id=1042&table_id=31&game_id=512&token=test-token");
        // Counted after both the deal and a further poll, so a table that asked again at each
        // status would fail here. ASSERT stops the test before last() is called on an empty list.
        ASSERT_EQ(t.sent("my-card"), 1);
        EXPECT_EQ(t.network.emits("my-card").last().data,
                  R"({"user_id":"1042","token":"test-token","gameid":"512"})");
        EXPECT_EQ(t.table().info(), info);
        EXPECT_EQ(t.table().seats()->at(1)->wallet(), "3.2k");
        EXPECT_EQ(t.game().wildCard(), "rp5");
        EXPECT_FALSE(t.table().waiting());
    }
}

TEST(Table, ALaterDealReplacesTheHandOnlyWithAWholeHandOfKnownCards)
{
    ScriptedTable t(dealTable);
    t.status();
    // A two-card hand is in place first, so the full deal that follows has something to replace.
    t.sendCards("rpa bla");
    t.deal();
    EXPECT_EQ(t.hand(), readyHand);

    // Cuts the four characters " bpk" off the end, which leaves twelve of the thirteen cards.
    const QString twelve = readyHand.chopped(4);
    // The copy is needed because replace() edits the string it is called on.
    const QString oneUnknown = QString(readyHand).replace("rp2", "xx9");
    // Three answers that carry no usable hand: a success with an unknown card, a refusal, and JSON
    // that is an array instead of an object. The cards already held must survive each of them.
    for (const QString &payload : {QString(R"({"code":200,"cards":[{"card":"XX9"}]})"),
                                   QString(R"({"code":406,"message":"Busy"})"), QString("[]")}) {
        t.push("my-card", payload);
        EXPECT_EQ(t.hand(), readyHand) << payload.toStdString();
    }
    // One card too few, one card unknown, and then the same hand again: none of them may disturb
    // what the player sees.
    for (const QString &hand : {twelve, oneUnknown, readyHand}) {
        t.sendCards(hand);
        EXPECT_EQ(t.hand(), readyHand) << hand.toStdString();
    }

    // The hand is whole: the player draws and discards as ever.
    t.status(R"({"chaal":1042})");
    t.play("tap deck.closed");
    EXPECT_EQ(t.sent("get-card"), 1);
    t.push("get-card", R"({"code":200,"card":[{"cards":"RSA"}]})");
    t.play("drag card.bpk deck.open");
    ASSERT_EQ(t.sent("drop-card"), 1);
    EXPECT_TRUE(t.network.emits("drop-card").last().data.startsWith(R"({"card":"BPK")"));
    t.acceptDrop();

    // The player now holds rsa where bpk was, while the server's hand has rsk there. The two are
    // reconciled card by card: rsa goes, rsk comes in as a group of its own, and the groups
    // already laid out stay. A plain replacement would have put rsk beside bpq.
    t.sendCards(QString(readyHand).replace("bpk", "rsk"));
    EXPECT_EQ(t.hand(), "rp2 rp3 rp4 | bl6 bl7 bl8 | rs9 rs10 rsj | bp10 bpj bpq | rsk");
}

TEST(Table, ALostLinkIsShownWithoutTakingTheHandFromThePlayer)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        // Set before the links drop, so that the table finds no server to come back to while the
        // player sorts the hand.
        t.network.offline = true;
        t.network.dropLinks();
        t.play(R"(expect Disconnected
                  tap card.rp2
                  tap card.bpk
                  tap group)");
        EXPECT_EQ(t.hand(), "rp3 rp4 | bl6 bl7 bl8 | rs9 rs10 rsj | bp10 bpj bpq | rp2 bpk") << variant.scene;

        t.network.offline = false;
        // A second get-table shows that the table has joined again by itself; from then on the
        // notice must be gone.
        t.waitUntil([&] { return t.sent("get-table") == 2; });
        t.play("reject Disconnected");

        // Nor does it stand between the player and the way out.
        t.network.offline = true;
        t.network.dropLinks();
        // With the link up, the deal and pool tables stay in their scene until the server answers
        // the leave. Without a link no answer can come, so the tap itself has to lead to the
        // lobby.
        t.play("expect Disconnected\ntap leave\nscene ZUQHomePage");
    }
}

TEST(Table, ThePointsTableCountsDownToItsGameAndOpensATurnHalfASecondLate)
{
    ScriptedTable t(pointsTable);
    const auto &points = t.controller<CachetaConnection>();
    // The order matters for the last case: "soon" is no number, so the label stays at the 10
    // before it, while the socket line repeats the payload as it came. At 11 and at 1 the label
    // shows words instead of the number.
    for (const auto &[seconds, text] :
         {std::pair("11", "Lets Start!!!"), {"1", "Lets Start!!!"}, {"10", "10"}, {"soon", "10"}}) {
        t.push("rummy_timer", seconds);
        EXPECT_EQ(points.joinText(), text);
        EXPECT_EQ(points.socketTimerText(), QString("socket timer: ") + seconds);
    }
    t.status(R"({"game_status":0,"chaal":0})");
    EXPECT_TRUE(points.waiting());

    t.status(R"({"game_status":1})");
    t.deal();
    t.status(R"({"chaal":1042})");
    // The turn is already the player's, but the hint to draw must wait for the half second below.
    EXPECT_FALSE(t.game().drawHint());
    t.wait(500ms);
    EXPECT_TRUE(t.game().drawHint());
}

TEST(Table, AHandWithoutGroupsHasEveryGroupValid)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.status();
        // An empty list with code 200 counts as a deal. With no groups there is none that could be
        // invalid, so the score tick comes on, while the two sequence ticks stay off because no
        // sequence exists.
        t.push("my-card", R"({"code":200,"cards":[]})");
        const HandDisplay &display = *t.game().display();
        EXPECT_FALSE(display.scoreTick()) << "nothing is judged before the deal is in";
        // The verdict is awaited through canPlay(), since the tick must still be off right after
        // the cards arrive.
        t.waitUntil([&] { return t.game().canPlay(); });
        EXPECT_TRUE(display.scoreTick());
        EXPECT_FALSE(display.pureSequenceTick());
        EXPECT_FALSE(display.sequenceTick());
        if (t.scene() == "DealRummy")
            t.play("shot rummy-no-groups");
    }
}

TEST(Table, PlaysNoSoundOfItsOwn)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        // Forgets what was heard while the table was being set up, so that the check covers the
        // play alone.
        t.audio.timesHeard.clear();
        t.deal();
        t.draw("rsa");
        t.dragOnto("rsa", "pile");
        t.acceptDrop();
        // Two games end in turn, one won by the player and one by the rival, so neither outcome
        // may bring a sound.
        for (const auto &[game, winner] : {std::pair("512", "1042"), {"513", "7"}}) {
            t.status(QByteArray(R"({"game_status":2,"table_winner_id":"0","active_game_id":)") + game +
                     R"(,"winner_user_id":")" + winner + "\"}");
            // Without the board on show, the silence checked below would prove nothing about the
            // end of a game.
            ASSERT_TRUE(t.table().boardShown());
            // Longer than the longest countdown to a next game, which is 14 s, so the end of the
            // countdown is covered too.
            t.wait(20s);
        }
        EXPECT_THAT(t.audio.timesHeard.keys(), testing::IsEmpty()) << variant.scene;
    }
}

TEST(Table, ShowsEachOfARivalsMovesOnceAndADropByItsUser)
{
    ScriptedTable t(poolTable);
    QStringList flights;
    QObject::connect(&t.table(), &RummyTable::rivalDrew, [&](int seat, bool open) {
        flights << QString("%1 to %2").arg(open ? "pile" : "deck").arg(seat);
    });
    QObject::connect(&t.table(), &RummyTable::rivalDiscarded,
                     [&](int seat) { flights << QString("%1 to pile").arg(seat); });
    EXPECT_THAT(t.table().seatMarks(), ElementsAre("Waiting", "Waiting"));
    t.deal();
    t.push("rummy_timer", "30");

    // The player's own move is reported in the same field as a rival's and must start no flight.
    t.status(R"({"last_card":{"user_id":"1042","is_drop_card":"0","isDeleted":"0"}})");
    // For user 7, isDeleted "1" with is_drop_card "0" reads as a draw from the open pile, and
    // is_drop_card "1" in the next poll as a discard.
    t.status(R"({"chaal":"7","last_card":{"user_id":"7","is_drop_card":"0","isDeleted":"1"}})");
    t.status(R"({"last_card":{"user_id":"7","is_drop_card":"1","isDeleted":"0"}})");
    // The rows name the rival first and give the ids as numbers, yet the mark must land on seat 1.
    // Matching by row position would mark the player's own seat as dropped.
    t.status(R"({"chaal":"1042","game_users":[{"user_id":7,"packed":1},{"user_id":1042}]})");
    EXPECT_THAT(flights, ElementsAre("pile to 1", "1 to pile"));
    EXPECT_THAT(t.table().seatMarks(), ElementsAre("", "Dropped"));
}

TEST(Table, ARivalsDeclareAsksForTheHandAndClosesTheDecks)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        // A declare by the player's own id must not ask that same player to show the hand.
        t.status(R"({"declare":true,"declare_user_id":1042})");
        EXPECT_FALSE(t.table().declareBackShown());

        t.status(R"({"declare_user_id":7})");
        EXPECT_TRUE(t.table().declareBackShown());
        // After a rival's declare the deal table still shows its drop button, and the other two do
        // not.
        EXPECT_EQ(t.table().dropShown(), t.scene() == "DealRummy");
        t.game().tapClosedDeck();
        EXPECT_EQ(t.game().warning(), "Please Wait For Your Chaal");
        // Answers the declare with the player's groups; finding BPK among them shows that the hand
        // itself went out.
        t.table().declareBack();
        t.settle();
        EXPECT_TRUE(t.lastGroups("declare-back").contains("BPK"));
    }
}

TEST(Table, CountsDownFromTheBoardToTheNextGame)
{
    // Naming std::pair once is enough: the element type is deduced from the first entry, and the
    // braced ones convert to it.
    for (const auto &[variant, seconds] : {std::pair(pointsTable, 5), {dealTable, 14}, {poolTable, 14}}) {
        ScriptedTable t(variant);
        t.deal();
        t.status(R"({"game_status":2,"table_winner_id":"0"})");
        t.wait(1s);
        // A poll that reports the same finished game in mid-countdown must not start it over. One
        // second in, the points table shows 4 and the others 13.
        t.status();
        EXPECT_EQ(t.table().countdownText(), QString("New game starts in %1!").arg(seconds - 1));
        // Stops half a second short: 1 + (5 - 1.5) = 4.5 s at the points table and 13.5 s at the
        // others. The 500 ms that follow reach the full time, when start-game must go out once.
        t.wait(Seconds(seconds - 1.5));
        EXPECT_EQ(t.sent("start-game"), 0);
        t.wait(500ms);
        EXPECT_EQ(t.sent("start-game"), 1);
        EXPECT_FALSE(t.table().boardShown());
        EXPECT_EQ(t.hand(), "");
        EXPECT_EQ(t.table().dropShown(), t.scene() != "DealRummy");

        // The points table forgets the finished game's id at once, while the other two hold on to
        // 512 until they learn a new one.
        EXPECT_EQ(t.table().link()->gameId(), t.scene() == "Rummy_13" ? "" : "512");

        t.push("start-game", R"({"game_id":812})");
        t.status(R"({"game_status":1,"active_game_id":812,"joker":"BLK"})");
        // The points and pool tables take 812 from the start-game answer, so their next poll asks
        // for it. The deal table's poll still goes out with 512 and meets 812 in the reply.
        EXPECT_EQ(t.network.posts(variant.statusPath).last().field("game_id"),
                  t.scene() == "DealRummy" ? "512" : "812");
        t.deal("rpa rp2");
        EXPECT_EQ(t.hand(), "rpa rp2");
        EXPECT_EQ(t.game().wildCard(), "blk");
        // One request for each game: the new id must lead to a second my-card and to no third.
        EXPECT_EQ(t.sent("my-card"), 2);
    }
}

TEST(Table, AGameThatBeganUnseenGetsItsOwnCards)
{
    ScriptedTable t(poolTable);
    t.deal();
    // The id changes from 512 to 513 with no board and no start-game in between. The new id alone
    // has to make the table ask for cards again and give up the old hand.
    t.status(R"({"active_game_id":513})");
    t.deal("rpa rp2");
    EXPECT_EQ(t.sent("my-card"), 2);
    EXPECT_EQ(t.hand(), "rpa rp2");
}

TEST(Table, OnlyThePoolTableKeepsAPlayerWithoutASeat)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant, "6");
        // A status without any user list says nothing about who is seated, so no table may send
        // the player away for it.
        t.status(R"({"table_users":null,"game_users":null,"code":406})");
        EXPECT_EQ(t.scene(), variant.scene);
        // Seven users and none of them is 1042: this list does show that the player has no seat.
        t.status(R"({"code":200,"table_users":[{"user_id":1},{"user_id":2},{"user_id":3},{"user_id":4},
                                               {"user_id":5},{"user_id":6},{"user_id":7}]})");
        EXPECT_EQ(t.scene(), QString(variant.scene) == "Pool_Rummy" ? "Pool_Rummy" : "ZUQHomePage");
    }
}

TEST(Table, LeavingTellsTheServer)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.table().leave();
        t.settle();
        ASSERT_EQ(t.sent("leave-table"), 1);
        EXPECT_EQ(t.network.emits("leave-table").last().data, R"({"user_id":"1042","token":"test-token"})");
        // The server stays silent here. The points table goes without waiting for it, and the
        // other two are still in their scene.
        EXPECT_EQ(t.scene(), QString(variant.scene) == "Rummy_13" ? "ZUQHomePage" : variant.scene);
    }
}

TEST(Table, AStatusOf403LeavesTheTableAndOnlyThePointsTableDrawsNothingOfIt)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.status(R"({"code":403,"active_game_id":513,
                     "table_users":[{"user_id":"7","name":"Kabir"},{"user_id":1042,"name":"Me"}]})");
        EXPECT_TRUE(t.services().internetCheck.timeoutFromGame);
        // The status alone makes the table send its leave; no button was pressed.
        EXPECT_EQ(t.sent("leave-table"), 1);

        // The deal and pool tables still draw the status that turns them away and even ask for its
        // cards. The points table stops before it draws anything.
        const bool drawn = QString(variant.scene) != "Rummy_13";
        EXPECT_EQ(t.table().gameIdText(), drawn ? "Game_ID: 513" : "") << variant.scene;
        t.play(drawn ? "expect Kabir" : "reject Kabir");
        EXPECT_EQ(t.sent("my-card"), drawn ? 1 : 0);

        // An empty object is enough of an answer here; no code 200 is needed to reach the lobby.
        t.push("leave-table", "{}");
        EXPECT_EQ(t.scene(), "ZUQHomePage");
    }
}

namespace {

// Returns the pixel size of the first visible text item that reads exactly this, or 0 when there
// is none. The class is matched by name because QQuickText is private to Qt Quick. QFont gives -1
// for a font that was sized in points, so the label must be sized in pixels.
int fontSizeOf(ScriptedTable &t, const QString &text)
{
    for (QQuickItem *item : items::visible(t.ui().window())) {
        if (item->inherits("QQuickText") && item->property("text").toString() == text)
            return item->property("font").value<QFont>().pixelSize();
    }
    return 0;
}

} // namespace

TEST(Table, ThePointsTableWaitsUnderAJoinLabelOf150)
{
    ScriptedTable t(pointsTable);
    t.status(R"({"game_status":0,"chaal":0,"game_users":[],"drop_card":[]})");
    // Covers both forms of the label, the words at 11 and the number at 10, which have to share
    // one size.
    for (const char *seconds : {"11", "10"}) {
        t.push("rummy_timer", seconds);
        const QString text = t.controller<CachetaConnection>().joinText();
        t.play("expect " + text);
        EXPECT_EQ(fontSizeOf(t, text), 150) << seconds;
    }
}

TEST(Table, APointsStatusWithoutSeatsStillDrawsTheJoinLabelTheGameIdAndTheTableLine)
{
    ScriptedTable t(pointsTable);
    t.push("rummy_timer", "13");
    t.play("expect Lets Start!!!");
    // With no users to seat, the rest of the status must still be handled: the waiting label goes,
    // the new id shows in both places, and no rival is drawn.
    t.status(R"({"active_game_id":640,"table_users":null})");
    t.play("reject Lets Start!!!\nexpect Game_ID: 640\nexpect #640     Point Rummy    80\nreject Ravi");
}

TEST(Table, OnlyTwoPlayersChosenHideThePointsTablesOtherSeats)
{
    // Just the choice "2" cuts the table down. No choice, "1" and "6" all give six seats, at the
    // private scene as well where it is tried.
    const std::tuple<const char *, const char *, int> cases[] = {
        {"Rummy_13", "2", 2},        {"Rummy_13", "6", 6},         {"Rummy_13", "", 6},
        {"Rummy_13_Private", "", 6}, {"Rummy_13_Private", "2", 2}, {"Rummy_13_Private", "1", 6},
    };
    for (const auto &[scene, players, seats] : cases) {
        // The private scene is played over the points table's namespace and status path.
        ScriptedTable t({scene, pointsTable.nsp, pointsTable.statusPath}, players);
        t.status();
        EXPECT_EQ(t.table().seatsShown(), seats) << scene << " for " << players;
        t.play("expect Ravi");
        // The player and Ravi fill two seats, so a table of six has four empty ones and a table of
        // two has none.
        EXPECT_EQ(t.ui().texts().count("Empty"), seats - 2) << scene << " for " << players;
    }
}
