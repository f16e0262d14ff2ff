/*
 * Drives TableList for six games against canned server replies. A test opens a list's scene with
 * its reply already in place, chooses a number of players where the list wants one, and joins a
 * row. It then compares the request sent, the rows shown, the values left in the hand-offs and the
 * scene reached. GoogleTest builds a new rig for each test, but the loops inside a test share one,
 * so open() clears the hand-offs between cases. Scenes are compared after the rig has settled.
 */
#include "lobby/tables/TableList.h"
#include "app/HandOffs.h"
#include "app/Router.h"
#include "support/LogLines.h"
#include "support/Testing.h"

using lists::TableList;
using testing::ElementsAre;

namespace {

// Where a reply with code 411 leads from the points, pool, teenPatti and poker lists; the deal
// list stays put.
const QString home = "ZUQHomePage";
const QString pointsPath = "api/rummy/get_table_master";
const QString poolPath = "api/RummyPool/get_table_master";
const QString dealPath = "api/RummyDeal/get_table_master";
const QString ludoPath = "api/ludo/get_table_master";
const QString teenPattiPath = "api/game/get_table_master";
const QString pokerPath = "api/poker/get_table_master";

// One game's list: the scene that opens it, the path it posts to, and the scene that the player
// must land in after joining a row or when already seated.
struct List {
    QString scene;
    QString path;
    QString table;
};

const List points{"Join_Table", pointsPath, "Rummy_13"};
const List pool{"Join_Table(Pool)", poolPath, "Pool_Rummy"};
const List deal{"Join_Table(Deal)", dealPath, "DealRummy"};
const List ludo{"Ludo_Join_Table", ludoPath, "NewOnlineLudo"};
const List teenPatti{"TeenPatti_JoinTable", teenPattiPath, "TeenPatti_GamePlay"};
const List poker{"table", pokerPath, "GamePlay"};

struct TableListTest : testing::Test {
    // Opens a list whose every request gets `reply`.
    void open(const List &list, const QByteArray &reply)
    {
        // Cases in a loop share the rig, so what the previous case handed over would otherwise
        // show up in handedOver() again.
        rig.services().handOffs = {};
        // The reply has to be in place before the scene loads, because the lists other than Ludo
        // already send a request as they open.
        rig.network.answer(list.path, reply);
        rig.services().router.load(list.scene);
        rig.settle();
    }

    // Goes through the choice of players as a user would and returns the list once its reply has
    // been handled. The reply is the one last given to the network for that path, so a test can
    // change it between two calls.
    TableList &show(const QString &players)
    {
        auto &list = rig.controller<TableList>();
        list.selectPlayers(players);
        list.showTables();
        rig.settle();
        return list;
    }

    // Everything that has been handed over, to whichever game.
    QString handedOver() const
    {
        const HandOffs &to = rig.services().handOffs;
        QStringList parts;
        // A game with nothing handed over yields just the joining space, which trims to nothing,
        // so it is left out. A hand-over to the wrong game therefore appears as an extra or
        // different part, as in "rummy 6 80, pool 6 80".
        const auto note = [&](const QString &game, const QString &values) {
            if (!values.trimmed().isEmpty())
                parts.append(game + ' ' + values);
        };
        note("rummy", to.rummy.noOfPlayers + ' ' + to.rummy.bootValue);
        note("pool", to.pool.noOfPlayers + ' ' + to.pool.bootValue);
        note("deal", to.deal.noOfPlayers + ' ' + to.deal.bootValue);
        note("ludo", to.ludo.noOfPlayers + ' ' + to.ludo.bootValue);
        note("teenPatti", to.teenPatti.bootValue);
        note("poker", to.poker.blind1Value);
        return parts.join(", ");
    }

    Rig rig{{.games = false}};
};

// The first row has nothing but a boot value; the second has the fields that the lists show, some
// as numbers and some as strings. Its no_of_players of 9 turns up in no expected result: the count
// shown and handed over is the one the player chose.
const QByteArray twoTables = R"({"code":200,"table_data":[{"boot_value":"80"},
    {"boot_value":2500.5,"point_value":"2","pool_point":"101","online_members":7,"no_of_players":"9","min_amount":"3000",
     "pot_limit":"64000","city":"Goa","blind_1":"12.50","image":"goa.png"}]})";

// Empty players mark a list that shows its tables without asking for a count; teenPatti then sends
// a fixed 5. The cells belong to row 1: points shows point value 2, boot 2500.5, the chosen 6 and
// 7 online. The deal row's 25 is nowhere in the reply, so it does not come from there. Poker
// shortens 2500.5 to 2.5k on screen but hands over blind_1 with its text unchanged, 12.50.
TEST_F(TableListTest, EachListAsksShowsAndHandsOverItsOwnWay)
{
    const struct {
        List list;
        QString players;
        QByteArray form;
        QString cells;
        QString handedOver;
    } cases[] = {
        {points, "6", "user_id=1042&no_of_players=6&token=test-token", "2|2500.5|6|7", "rummy 6 2500.5"},
        {pool, "6", "user_id=1042&no_of_players=6&token=test-token", "2|Pool-101|2500.5|7", "pool 6 2500.5"},
        {ludo, "3", "user_id=1042&no_of_players=3&token=test-token", "2|2500.5|7", "ludo 3 2500.5"},
        {deal, "6", "user_id=1042&token=test-token", "25|6", "deal 6 25"},
        {teenPatti, "", "user_id=1042&no_of_players=5&token=test-token", "2500.5|3000|64000|7",
         "teenPatti 2500.5"},
        {poker, "", "user_id=1042&token=test-token", "Goa|Bet starts from 2.5k", "poker 12.50"},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.list.scene.toStdString());
        open(expected.list, twoTables);
        auto &list = rig.controller<TableList>();
        EXPECT_EQ(list.choosingPlayers(), !expected.players.isEmpty());
        if (list.choosingPlayers())
            show(expected.players);
        EXPECT_FALSE(list.choosingPlayers());
        // A list may have sent a request on opening, before the choice was made, so the last one
        // is compared.
        EXPECT_EQ(rig.network.posts(expected.list.path).last().form, expected.form);
        EXPECT_EQ(list.tablesRows().value(1).cells.join('|'), expected.cells);

        // There are only two rows, so index 99 must be ignored and leave the list able to join row
        // 1.
        list.join(99);
        list.join(1);
        rig.settle();
        EXPECT_EQ(handedOver(), expected.handedOver);
        EXPECT_EQ(rig.scene(), expected.list.table);
    }
}

// With the token cleared, each request has to be dropped and logged instead of sent. The script
// opens the lists and also taps through the private and custom tables, whose requests follow the
// same rule.
TEST_F(TableListTest, WithoutAnAccessTokenTheListsAndOwnTablesSendNothing)
{
    rig.ui();
    // Has to exist before the script runs, since the error lines are looked up in it afterwards.
    const LogLines log;
    rig.session().tokenLogIn.clear();
    const QString showTables = "tap players.2\ntap tables.show\n";
    const QString createAndJoin =
        "tap private\ntap private.create\ntype private.code 77\ntap private.join\nwait 0.1\ntap close\n";
    rig.play("open Join_Table\n" + showTables + createAndJoin + "open Join_Table(Pool)\n" + showTables +
             "open Ludo_Join_Table\n" + showTables + "open Join_Table(Deal)\nopen table\n" +
             "open TeenPatti_JoinTable\n" + createAndJoin + "tap custom\ntap private.create\nwait 0.1");
    const QStringList paths{pointsPath,
                            poolPath,
                            ludoPath,
                            dealPath,
                            pokerPath,
                            "api/rummy/get_private_table",
                            "api/rummy/join_table",
                            "api/game/get_private_table",
                            "api/game/join_table",
                            "api/game/get_customise_table"};
    for (const QString &path : paths) {
        EXPECT_TRUE(rig.network.posts(path).isEmpty()) << path.toStdString();
        // An empty list of posts would also be found for a path that no step ever tried. The
        // logged line proves that the request was attempted and stopped.
        EXPECT_TRUE(log.lines().contains("Error: TokenLogIn is null, " + path + " is not sent."))
            << path.toStdString();
    }
    // Still the list that was opened last: a request that is not sent leads neither to a table nor
    // home.
    EXPECT_EQ(rig.scene(), "TeenPatti_JoinTable");
}

// Code 205 with table data takes the player to the table as soon as the list opens, without a
// join.
TEST_F(TableListTest, ASeatedPlayerGoesStraightBack)
{
    // Three different counts, 6 outside the rows and 4 and 3 inside, show which one a list takes:
    // points uses the first row's 4, pool the outer 6. The 2 of deal and the 10 of teenPatti are
    // not in the reply at all.
    const QByteArray seated = R"({"code":205,"message":"You are Already On Table","no_of_players":"6",
        "table_data":[{"no_of_players":"4","boot_value":"50"},{"no_of_players":"3","boot_value":"1"}]})";
    const std::pair<List, QString> cases[] = {{points, "rummy 4 50"},
                                              {pool, "pool 6 50"},
                                              {deal, "deal 2 50"},
                                              {teenPatti, "teenPatti 10"},
                                              {poker, ""}};
    for (const auto &[list, values] : cases) {
        open(list, seated);
        EXPECT_EQ(rig.scene(), list.table);
        EXPECT_EQ(handedOver(), values);
    }

    // The cases above may have left toasts behind, and the last check wants none.
    rig.toasts.clear();
    open(ludo, seated);
    // Opening the Ludo list sends nothing; its first request waits for the choice of players.
    EXPECT_TRUE(rig.network.posts(ludoPath).isEmpty());
    EXPECT_TRUE(show("2").tablesRows().isEmpty());
    EXPECT_EQ(rig.scene(), ludo.scene);
    EXPECT_THAT(rig.toasts, testing::IsEmpty()) << "the Ludo list has nothing to say to a seated player";
}

// Code 205 without table data names no table to return to, so the list stays open. Code 411 goes
// home, except from the deal list, and a reply that is not JSON changes nothing. In none of these
// cases may anything be handed over.
TEST_F(TableListTest, RepliesThatLeadNowhereOrHome)
{
    const QByteArray noSeats = R"({"code":205,"message":"you are already on table"})";
    const QByteArray ended = R"({"code":411})";
    const std::tuple<List, QByteArray, QString> cases[] = {
        {points, noSeats, points.scene},
        {pool, noSeats, pool.scene},
        {deal, noSeats, deal.scene},
        {teenPatti, noSeats, teenPatti.scene},
        {poker, "<html>", poker.scene},
        {points, ended, home},
        {pool, ended, home},
        {teenPatti, ended, home},
        {poker, ended, home},
        {deal, ended, deal.scene},
    };
    for (const auto &[list, reply, scene] : cases) {
        open(list, reply);
        EXPECT_EQ(rig.scene(), scene) << list.scene.toStdString();
        EXPECT_EQ(handedOver(), "");
    }
}

// A stake that cannot be read as a number is shown as it came, and the rows after it are still
// built. The hand-over takes blind_1, here 10, and not the 500 on display.
TEST_F(TableListTest, APokerStakeThatIsNoNumberStopsNoRow)
{
    open(poker, R"({"code":200,"table_data":[{"city":"Goa","boot_value":"lots","blind_1":"5"},
        {"city":"Pune","boot_value":"500","blind_1":"10"}]})");
    auto &list = rig.controller<TableList>();
    // Stops the test here if a row is missing, because the lines below index both rows directly.
    ASSERT_EQ(list.tablesRows().size(), 2);
    EXPECT_EQ(list.tablesRows()[0].cells.join('|'), "Goa|Bet starts from lots");
    EXPECT_EQ(list.tablesRows()[1].cells.join('|'), "Pune|Bet starts from 500");
    list.join(1);
    rig.settle();
    EXPECT_EQ(handedOver(), "poker 10");
}

// Follows one list through a refusal, an empty reply, a failed transfer and at last two rows. Only
// rows end the choice of players; a failure must still end the loading state so that the player
// can try again.
TEST_F(TableListTest, TheChoiceOfPlayersStaysUntilThereAreRows)
{
    open(points, R"({"code":406,"message":"Closed for today"})");
    EXPECT_THAT(rig.toasts, ElementsAre("Closed for today"));
    rig.network.answer(pointsPath, R"({"code":200,"table_data":[]})");
    EXPECT_TRUE(show("2").choosingPlayers());
    rig.network.fail(pointsPath);
    EXPECT_FALSE(show("2").loading());

    rig.network.answer(pointsPath, twoTables);
    // Going back to the choice and asking again replaces the rows: the size below is 2, not 4.
    show("2").changePlayers();
    auto &list = show("6");
    EXPECT_EQ(list.tablesRows().size(), 2);
    list.selectPlayers("2"); // a points row keeps the count that it shows
    // Nothing settles before the check, so the hand-over has to be written inside join() itself.
    list.join(0);
    EXPECT_EQ(handedOver(), "rummy 6 80");
}

// Row 0 has a boot of 80. A wallet of 79.99 is too small, "plenty" is no number and does not get
// in either, and 80.00 is just enough. The two refusals together leave a single toast.
TEST_F(TableListTest, LudoWantsTheBootInTheWallet)
{
    open(ludo, twoTables);
    auto &list = show("4");
    for (const char *wallet : {"79.99", "plenty"}) {
        rig.session().wallet = wallet;
        list.join(0);
        rig.settle();
        // An assertion, because the following joins make sense only while the Ludo list is still
        // the open scene.
        ASSERT_EQ(rig.scene(), ludo.scene);
    }
    EXPECT_THAT(rig.toasts, ElementsAre("Insufficient Balance"));
    rig.session().wallet = "80.00";
    list.join(0);
    rig.settle();
    EXPECT_EQ(rig.scene(), ludo.table);
}

} // namespace
