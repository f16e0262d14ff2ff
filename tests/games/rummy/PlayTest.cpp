// Whole games through the views, against the practice referee with a stacked pack.
#include "Items.h"
#include "Spelling.h"
#include "games/rummy/RummyTable.h"
#include "rummy/RummyReferee.h"

#include <QTest>

using namespace rummy;

namespace {

// Fives are wild. The hand is one drag and one draw from a declare: the club five and the spade queen.
const QString nearlyThere =
    "rp5 rs2 "                                               // the wild card and the open card
    "rp2 rp3 rp4 bl5 bl7 bl8 bl9 rs8 rs10 bp10 bpj bpk rpk " // the player's
    "bla blk bl10 rsa rsk rsj bpa bp9 bp7 rpq rp10 rp8 bl3"; // the next seat's: 80 points

// Each test plays on one stacked pack, so its hands, scores and wallets can be given as exact
// values. The helpers build on one another: declare() calls drawAndMeld(), which waits for the
// turn, draws and calls meld(). They expect sitDown() to have been called first.
class Play : public testing::Test, public Rig
{
protected:
    explicit Play(QSize screen = {1280, 720}) : Rig({.games = false, .screen = screen})
    {
        // The lambda reads firstDraw when it stacks a pack, not here, so a test can still change
        // the card in its body before sitDown(). Later rounds are stacked alike, which lets
        // declare() work again in a third round.
        practice::serveRummy(server, [this](Cards &pack) {
            const Cards front = cardsOf(nearlyThere);
            const Cards back = cardsOf(firstDraw);
            // One copy is taken out per name, so a card named twice needs two copies in the pack.
            // With firstDraw "rp2" that is the case, as the dealt hand has an rp2 already. A name
            // the pack lacks would hand erase() the end iterator, which is undefined.
            for (const Card &card : front + back)
                pack.erase(std::ranges::find(pack, card.name, &Card::name));
            // The deal comes off the front and the closed deck is drawn from the back, so
            // firstDraw is the card that the first tap on the closed deck brings.
            pack = front + pack + back;
        });
    }

    RummyTable &table() { return controller<RummyTable>(); }
    QString hand() { return spelt(table().game()->hand()); }

    void sitDown(const QString &list, int players)
    {
        // Returns while the table still waits for its players. No cards are there yet, so a test
        // goes on with awaitTurn() before it touches the hand.
        play(QString("open %1\ntap players.%2\ntap tables.show\ntap join.0\nexpect Waiting")
                 .arg(list)
                 .arg(players));
    }

    void awaitTurn()
    {
        // The hint to draw stands for the start of the player's turn: the hand is dealt and no
        // card has been drawn.
        ui().waitUntil([&] { return table().game()->drawHint(); }, "the turn did not come", 60s);
    }

    // The server throws the drawn card away for the player, and the hand follows.
    void awaitTimeOut()
    {
        // Call this after a draw. The card may still be on its way, so the fourteenth is awaited
        // first; without that, the wait for 13 below would pass at once.
        ui().waitUntil([&] { return table().game()->hand().size() == 14; }, "no card drawn", 2s);
        // Counted before the wait, so that the comparison at the end shows the card left without
        // the client sending a drop of its own.
        const auto drops = network.emits("drop-card").size();
        ui().waitUntil([&] { return table().game()->hand().size() == 13; }, "no time-out", 31s);
        EXPECT_EQ(network.emits("drop-card").size(), drops);
    }

    void awaitBoard()
    {
        ui().waitUntil([&] { return table().boardShown(); }, "no result board", 900s);
        ui().wait(1200ms);
    }

    void drawAndMeld()
    {
        // Needs the default firstDraw, because meld() looks for the bpq by name.
        awaitTurn();
        play("tap deck.closed");
        meld();
    }

    void meld()
    {
        // A dropped card goes in right behind the card it lands on. So bpq completes bp10 bpj bpq
        // bpk, and the wild bl5 fills the place of rs9 between rs8 and rs10. The king gets a group
        // of its own, as the one card left over.
        play(R"(drag card.bpq card.bpj
                drag card.bl5 card.rs8
                drag card.rpk group.new)");
        EXPECT_EQ(hand(), "rp2 rp3 rp4 | bl7 bl8 bl9 | rs8 bl5 rs10 | bp10 bpj bpq bpk | rpk");
    }

    void declare()
    {
        drawAndMeld();
        // Finishing with the king leaves four valid groups of 3, 3, 3 and 4 cards.
        play("drag card.rpk desk.finish\ntap finish.yes");
        awaitBoard();
    }

    void drop()
    {
        awaitTurn();
        play("tap drop");
        awaitBoard();
    }

    // Returns a copy. The search result is dereferenced unchecked, so a board with the player's
    // row must be there: call it after awaitBoard().
    ResultRow ownRow() { return *std::ranges::find(table().resultsRows(), true, &ResultRow::own); }

    QString firstDraw = "bpq";
};

// The same table on a long phone and on a tablet.
class PlayOnShapes : public Play, public testing::WithParamInterface<std::pair<const char *, QSize>>
{
protected:
    // The base is built with the size from the test parameter, so the window has its shape before
    // the first scene opens.
    PlayOnShapes() : Play(GetParam().second) {}
};

} // namespace

TEST_P(PlayOnShapes, FourteenCardsInSixGroupsStayInSightAndReadable)
{
    // A second rp2 fits no group of the hand, so the drawn card stays apart and can gather others.
    firstDraw = "rp2";
    sitDown("Join_Table", 6);
    awaitTurn();
    // The dealt hand has four groups. The draw adds a fifth, to which rs10 moves, and grouping the
    // two kings makes the sixth. The name card.rp2.2 means the second of the two equal cards.
    play(R"(tap deck.closed
            drag card.rs10 card.rp2.2
            tap card.rpk
            tap card.bpk
            tap group
            wait 1)");
    ASSERT_EQ(hand(), "rp2 rp3 rp4 | bl5 bl7 bl8 bl9 | rs8 | bp10 bpj | rp2 rs10 | rpk bpk");

    const QRectF window(QPointF(), ui().window().size());
    QList<double> lefts;
    for (const CardRow &row : table().game()->display()->cardsRows()) {
        const QRectF card = items::sceneRect(*items::find(ui().window(), row.controlName));
        EXPECT_TRUE(window.contains(card)) << row.controlName.toStdString();
        lefts.append(card.left());
    }
    // Sorted by position, so that each card is compared with its neighbour on the screen whatever
    // the order of the rows.
    std::ranges::sort(lefts);
    for (qsizetype i = 1; i < lefts.size(); ++i)
        EXPECT_GE(lefts[i] - lefts[i - 1], 40) << "a card shows too little of its corner";

    const QString shape = GetParam().first;
    play("shot rummy-" + shape + "-six-groups\ntap drop");
    awaitBoard();
    play("shot rummy-" + shape + "-board\ntap board.leave\nscene ZUQHomePage");
}

// The first member of each pair ends the test's name, where GoogleTest takes letters, digits and
// underscores, and it also goes into the names of the screenshots.
INSTANTIATE_TEST_SUITE_P(Rummy, PlayOnShapes,
                         testing::Values(std::pair("long", QSize(1600, 720)),
                                         std::pair("tablet", QSize(960, 720))),
                         [](const auto &info) { return std::string(info.param.first); });

TEST_F(Play, PointsGamesWonWronglyDeclaredAndDropped)
{
    sitDown("Join_Table", 2);
    play("wait 1.5\nshot rummy-waiting\nexpect Drop\nwait 0.7\nshot rummy-dealing");
    drawAndMeld();
    // Answering no gives the king back to the hand, so it must be dragged to the desk a second
    // time before the yes.
    play(R"(drag card.rpk desk.finish
            tap finish.no
            drag card.rpk desk.finish
            wait 0.5
            shot rummy-finish
            tap finish.yes
            expect New game starts in 4!
            shot rummy-points-board)");
    EXPECT_EQ(ownRow().result, "Winner");
    // The rival's stacked hand counts 80, and a point is worth one: 10000 + 80 = 10080.
    EXPECT_EQ(player().wallet(), 10080);

    awaitTurn();
    // The open card, rs2, completes nothing, so this hand is not valid. At a points table the
    // declare goes out all the same and costs the full 80, back to 10000.
    play("tap deck.open\ndrag card.rpk desk.finish\ntap finish.yes");
    awaitBoard();
    EXPECT_EQ(network.emits("wrong-delclare").size(), 1);
    EXPECT_EQ(ownRow().win, "-80");

    drop();
    EXPECT_EQ(ownRow().result, "Dropped");
    play("tap board.leave\nscene ZUQHomePage\nwait 1");
    // A drop before the first draw costs 20: 10000 - 20 = 9980.
    EXPECT_EQ(session().wallet, "9980");
}

TEST_F(Play, ASixSeatGameByTouchWithATimeOutAndARivalsDeclare)
{
    firstDraw = "rp2";
    play("pointer touch");
    sitDown("Join_Table", 6);
    awaitTurn();
    play(R"(shot rummy-six-seats
            tap deck.closed
            drag card.rs10 card.rp2.2
            tap card.rpk
            tap card.bpk
            wait 0.5
            shot rummy-selection
            tap group
            wait 1
            shot rummy-six-groups)");
    EXPECT_EQ(hand(), "rp2 rp3 rp4 | bl5 bl7 bl8 bl9 | rs8 | bp10 bpj | rp2 rs10 | rpk bpk");

    ui().waitUntil([&] { return table().game()->hand().size() == 13; }, "no time-out", 31s);
    // The server throws away the drawn rp2 although it had been grouped with rs10, which now
    // stands alone.
    EXPECT_EQ(hand(), "rp2 rp3 rp4 | bl5 bl7 bl8 bl9 | rs8 | bp10 bpj | rs10 | rpk bpk");

    // Throws back whatever comes, until a stand-in has a hand.
    for (int turn = 0; !table().declareBackShown(); ++turn) {
        // The rival's declare can come while the player waits for a turn, so both end the wait,
        // and the check below leaves the loop before it taps the deck.
        ui().waitUntil([&] { return table().game()->drawHint() || table().declareBackShown(); }, "stuck",
                       60s);
        ASSERT_LT(turn, 40);
        if (table().declareBackShown())
            break;
        play("tap deck.closed\nwait 0.6");
        // The drawn card is taken to be the last row, since a draw is put at the end of the hand.
        const QString drawn = table().game()->display()->cardsRows().last().controlName;
        // Even turns tap the card and then the discard button, odd turns drag it to the open pile,
        // so both ways of discarding are used.
        play(turn % 2 ? "drag " + drawn + " deck.open" : "tap " + drawn + "\ntap discard");
        play("wait 0.2");
        ASSERT_EQ(table().game()->hand().size(), 13);
    }
    play("wait 1\nshot rummy-rival-declared\ntap declare.back");
    awaitBoard();
    play("shot rummy-six-board");
    EXPECT_EQ(ownRow().result, "Looser");
    // The run of rp2 to rp4 and the clubs with their wild five count nothing. The rest is rs8 for
    // 8, bp10 bpj for 20, rs10 for 10 and the kings for 20: 58.
    EXPECT_EQ(player().wallet(), 10000 - 58);
}

TEST_F(Play, AWobblingPressSelectsAndADraggedCardOpensAGap)
{
    sitDown("Join_Table", 2);
    awaitTurn();
    QWindow *window = &ui().window();
    const auto centreOf = [&](const QString &name) {
        return items::sceneRect(*items::find(ui().window(), name)).center().toPoint();
    };
    // Returns a copy of the row as it is now, so it has to be called again after each gesture to
    // see the change.
    const auto rowOf = [&](const QString &name) {
        return *std::ranges::find(table().game()->display()->cardsRows(), name, &CardRow::name);
    };

    const QPoint start = centreOf("card.rp2");
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // The pointer moves 5 pixels from where it was pressed, which must still count as a tap and
    // not as a drag.
    QTest::mouseMove(window, start + QPoint(3, -4));
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(3, -4));
    EXPECT_TRUE(rowOf("rp2").selected);

    // The card is selected by now, and three taps turn that off, on and off again. Were one of
    // them lost, it would end up selected.
    play("pointer touch\ntap card.rp2\ntap card.rp2\ntap card.rp2\nwait 0.5");
    EXPECT_FALSE(rowOf("rp2").selected);

    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, centreOf("card.bl8") - QPoint(0, 70));
    play("wait 0.5\nshot rummy-drag");
    // Neighbours in a group stand one slot apart. Two slots between bl8 and bl9 mean that the gap
    // for the dragged card has opened behind bl8.
    EXPECT_NEAR(rowOf("bl9").shownX - rowOf("bl8").shownX, 2 * rowOf("bl8").slotWidth, 0.01);

    const QString before = hand();
    // Released away from any card or target, the dragged card returns to its place and the gap
    // closes.
    QTest::mouseMove(window, QPoint(200, 300));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_EQ(hand(), before);
    EXPECT_EQ(rowOf("bl8").shownX, rowOf("bl8").slotX);
}

TEST_F(Play, CardsRaisedBeforeADropOnANewGroupStayRaisedUntilTapped)
{
    sitDown("Join_Table(Deal)", 2);
    awaitTurn();
    const auto raised = [&] {
        QStringList names;
        for (const CardRow &row : table().game()->display()->cardsRows()) {
            if (row.selected)
                names.append(row.name);
        }
        // Sorted by name, so the comparison does not depend on where the cards stand.
        names.sort();
        return names.join(' ');
    };
    play(R"(tap card.bl7
            tap card.bl8
            drag card.rpk group.new
            wait 0.5
            shot rummy-raised-after-new-group)");
    EXPECT_EQ(hand(), "rp2 rp3 rp4 | bl5 bl7 bl8 bl9 | rs8 rs10 | bp10 bpj bpk | rpk");
    EXPECT_EQ(raised(), "bl7 bl8");
    // The drop leaves the group button, which now finds nothing to group and goes.
    play("tap group\nwait 0.3");
    EXPECT_EQ(hand(), "rp2 rp3 rp4 | bl5 bl7 bl8 bl9 | rs8 rs10 | bp10 bpj bpk | rpk");
    EXPECT_FALSE(table().game()->groupOffered());
    play("tap card.bl7\nwait 0.3");
    EXPECT_EQ(raised(), "bl8");
}

TEST_F(Play, ATimeOutTakesTheFinishCardBackBeforeTheDrawnCardGoes)
{
    sitDown("Join_Table(Deal)", 2);
    awaitTurn();
    play("tap deck.closed\ndrag card.rpk desk.finish\nexpect Finish and declare");
    GameManager &game = *table().game();
    ASSERT_TRUE(game.declareDialogOpen());
    ui().waitUntil([&] { return !game.declareDialogOpen(); }, "no time-out", 31s);
    // The time-out works in two steps. A quarter of a second in, the king has left the desk and
    // the hand still has 14 cards; 0.3 seconds later the drawn bpq is gone and the king stands in
    // its old group.
    play("wait 0.25\nshot rummy-finish-card-back");
    EXPECT_EQ(game.hand().size(), 14);
    EXPECT_EQ(std::ranges::count(game.display()->cardsRows(), "desk", &CardRow::place), 0);
    play("wait 0.3");
    EXPECT_EQ(hand(), "rp2 rp3 rp4 rpk | bl5 bl7 bl8 bl9 | rs8 rs10 | bp10 bpj bpk");
}

TEST_F(Play, AtThePoolTheTargetOfAPressThatTimedOutServesTheNextDrop)
{
    sitDown("Join_Table(Pool)", 2);
    awaitTurn();
    play("tap deck.closed\nwait 1");
    QWindow *window = &ui().window();
    const auto target = [&] { return items::find(ui().window(), "group.new"); };
    // Taken after the wait, when the drawn card has come in and the others have moved to their new
    // places.
    const QPoint card = items::sceneRect(*items::find(ui().window(), "card.bl9")).center().toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, card);
    QTest::mouseMove(window, card - QPoint(0, 90));
    play("wait 0.2");
    ASSERT_TRUE(target());
    const QRectF where = items::sceneRect(*target());

    // The turn runs out while the button is held down. The release that follows must not move bl9,
    // and the target it had called up stays for the next drop.
    awaitTimeOut();
    QTest::mouseRelease(window, Qt::LeftButton, {}, card - QPoint(0, 90));
    play("wait 0.5\nshot rummy-pool-target-left");
    ASSERT_TRUE(target());
    EXPECT_EQ(items::sceneRect(*target()), where);
    play("drag card.rs8 group.new\nwait 0.5");
    EXPECT_EQ(hand(), "rp2 rp3 rp4 rpk | bl5 bl7 bl8 bl9 | rs10 | bp10 bpj bpk | rs8");
    EXPECT_FALSE(target());
}

TEST_F(Play, ADealMatchToItsFinalBoard)
{
    sitDown("Join_Table(Deal)", 2);
    awaitTurn();
    // Before a round is finished the points button brings a message and no panel. The refused
    // declare then leaves the turn running with 14 cards, which awaitTimeOut() counts on.
    play(R"(tap points
            expect Please play atleast one round
            tap deck.closed
            drag card.rpk desk.finish
            tap finish.yes
            expect Wrong Declare, Please declare ony
            wait 0.6
            shot rummy-wrong-declare)");
    awaitTimeOut();
    awaitTurn();
    play("tap drop\nexpect New game starts in 13!");
    // This drop comes in the second turn, after a draw in the first, and so costs 40 and not 20.
    EXPECT_EQ(ownRow().score, "40");
    EXPECT_EQ(player().wallet(), 9990);

    declare();
    // In "40 (0)" the running total comes first and the points of the last round stand in
    // brackets: 40 from the drop, none for the round won.
    play(R"(expect Congratulations!! You won!
            shot rummy-deal-board
            tap points
            expect 40 (0)
            wait 0.4
            shot rummy-deal-points
            tap points.close
            tap board.leave
            scene ZUQHomePage)");
    // The stake of 10 had left 9990, and winning pays both stakes: 9990 + 20 = 10010.
    EXPECT_EQ(player().wallet(), 10010);
}

TEST_F(Play, APoolIsWonWhenTheRivalPassesAHundred)
{
    play("pointer touch");
    sitDown("Join_Table(Pool)", 2);
    awaitTurn();
    play(R"(tap deck.closed
            drag card.rpk desk.finish
            tap finish.yes
            expect Wrong Declare, Please declare only after all the groups are valid)");
    // A refused declare must not throw the finish card away. The turn goes on, so meld() is called
    // directly, without another draw.
    EXPECT_EQ(network.emits("drop-card").size(), 0);
    meld();
    play("drag card.rpk desk.finish\ntap finish.yes");
    awaitBoard();
    play("expect New game starts in");

    awaitTurn();
    play("tap deck.closed");
    awaitTimeOut();
    drop();
    EXPECT_EQ(ownRow().score, "40");
    play("expect New game starts in");
    // The rival's 80 points from the first round are still under a hundred; losing this round as
    // well takes the rival over it, while the player stays at 40.
    declare();
    play("expect Congratulations!! You Won the Game");
    EXPECT_EQ(player().wallet(), 10050);
}

TEST_F(Play, ASixSeatPoolIsLostByDropping)
{
    sitDown("Join_Table(Pool)", 6);
    for (int round = 0; round < 3; ++round) {
        awaitTurn();
        // Dropping after a draw costs 40, so the totals run 40, 80 and 120, and the third one
        // passes the limit of 100.
        play("tap deck.closed\nwait 0.2\ntap drop\nexpect Dropped");
        waitUntil([&] { return table().boardShown(); }, 900s);
    }
    play(R"(expect You Exceeded 100 points
            wait 0.4
            shot rummy-pool-board
            tap points
            expect 120 ( + 40)
            wait 0.4
            shot rummy-pool-points)");
    EXPECT_EQ(player().wallet(), 9950);
}

TEST_F(Play, APrivateTableSharesItsCodeAndSurvivesALostLink)
{
    play(R"(open Join_Table
            tap private
            tap private.create
            scene Rummy_13_Private
            expect Invite · 1001)");
    awaitTurn();
    // The draw has to be complete before the link goes, so that the server too counts 14 cards
    // when the hand is compared later.
    play("tap deck.closed\nwait 1\nshot rummy-private");
    network.dropLinks();
    play("expect Disconnected\ndrag card.rpk deck.open");
    ui().waitUntil([&] { return !table().link()->disconnected(); }, "no new link", 10s);
    // The server never heard of that discard: the card is back in the hand, and goes on the new link.
    play("wait 0.5");
    EXPECT_EQ(hand(), "rp2 rp3 rp4 rpk | bl5 bl7 bl8 bl9 | rs8 rs10 | bp10 bpj bpk | bpq");
    play("drag card.rpk deck.open\nwait 0.5");
    EXPECT_EQ(hand(), "rp2 rp3 rp4 | bl5 bl7 bl8 bl9 | rs8 rs10 | bp10 bpj bpk | bpq");
}
