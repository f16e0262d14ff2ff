/*
 * Checks what a table link sends to the server, which status replies it passes on and when its
 * player goes home. The fixture connects the link's signals and the router's scene change to
 * `statuses`, `ticks` and `wentHome`, so a test only pushes socket events or lets the clock run
 * and then reads these. A test calls `open` before it pushes, and each push settles before it
 * returns. Most tests script the server's answers by hand, while the last plays against a small
 * practice table instead.
 */
#include "games/table/TableLink.h"
#include "app/InternetCheck.h"
#include "app/Router.h"
#include "support/Testing.h"
#include "table/TableHall.h"

using namespace table;
using testing::ElementsAre;

namespace {

// A game of two-second turns that throws the player out when one of theirs runs out.
class Musical : public practice::SeatTable
{
public:
    using SeatTable::SeatTable;

private:
    void filled() override
    {
        // The id comes before the first turn because state() reports game_status 0 for as long as
        // the id is empty.
        newGameId();
        startTurn(0, 2);
    }
    QJsonObject state() const override { return {{"game_status", gameId().isEmpty() ? 0 : 1}}; }
    // Seat numbers do not wrap here. The player sits after the other seat, so their own time-out
    // ends the run before seat + 1 could pass the last one.
    void turnRanOut(int seat) override { seat == playerSeat() ? dismiss() : startTurn(seat + 1, 2); }
};

struct TableLinkTest : testing::Test {
    TableLinkTest()
    {
        rig.network.admitsAnyNamespace = true;
        QObject::connect(&link, &TableLink::polled, [this](const Json &status) { statuses.append(status); });
        QObject::connect(&link, &TableLink::timerTicked, [this](int seconds) { ticks.append(seconds); });
        // The router belongs to the rig and outlives the owner, so the owner is the context object
        // and the connection ends with it.
        QObject::connect(&rig.services().router, &Router::sceneChanging, &owner, [this] { wentHome = true; });
    }

    void open()
    {
        link.open({{"no_of_players", "2"}, {"boot_value", "80"}});
        rig.settle();
    }

    void push(const QString &event, const QJsonValue &payload)
    {
        rig.network.push("/rummy", event, payload);
        rig.settle();
    }

    const QString statusPath = "api/rummy/status";
    // Declared before the owner and the link, which use its services, so it is built first and
    // destroyed last.
    Rig rig{{.games = false}};
    Controller owner{rig.services()};
    TableLink link{&owner, {.nsp = "/rummy", .statusPath = statusPath, .timerEvent = "rummy_timer"}};
    QList<Json> statuses;
    QList<int> ticks;
    bool wentHome = false;
};

TEST_F(TableLinkTest, JoinsAndPollsWithTheIdsItHasHeard)
{
    open();
    // The identity goes first, followed by the fields given to open() in their own order.
    EXPECT_EQ(rig.network.emits("get-table").value(0).data,
              R"({"user_id":"1042","token":"test-token","no_of_players":"2","boot_value":"80"})");

    // No id has been heard yet, so this poll sends both as empty text.
    push("trigger", "call_status");
    push("get-table", R"({"code":200,"table_data":[{"table_id":31}]})");
    // A number on the trigger is a game id: it is kept and also causes a poll, which is why three
    // posts follow from three triggers.
    push("trigger", 812);
    // A reply that cannot be read as a record leaves table id 31 in place.
    push("get-table", "not a record");
    push("trigger", "call_status");

    QList<QByteArray> forms;
    for (const auto &post : rig.network.posts(statusPath))
        forms.append(post.form);
    EXPECT_THAT(forms, ElementsAre("user_id=1042&table_id=&game_id=&token=test-token",
                                   "user_id=1042&table_id=31&game_id=812&token=test-token",
                                   "user_id=1042&table_id=31&game_id=812&token=test-token"));

    // Only whole numbers become ticks, and zero is one of them: "soon" and "1.5" are dropped.
    for (const char *text : {"12", "soon", "1.5", "0"})
        push("rummy_timer", text);
    EXPECT_THAT(ticks, ElementsAre(12, 0));
}

TEST_F(TableLinkTest, OfOverlappingPollsOnlyTheNewestStateIsReported)
{
    open();
    // Each answer is set just before the push that uses it. The first reply takes two seconds and
    // the third comes at once, so the first arrives already overtaken.
    rig.network.answer(statusPath, R"({"message":"overtaken"})", 2s);
    push("trigger", "1");
    rig.network.fail(statusPath);
    push("trigger", "2");
    rig.network.answer(statusPath, R"({"message":"quick"})");
    push("trigger", "3");
    rig.wait(2s);
    // However late it comes, a reply that no later one has overtaken is news.
    rig.network.answer(statusPath, R"({"message":"slow"})", 2s);
    push("trigger", "4");
    // A failed poll overtakes nothing, so the slow reply to the poll before it is still reported.
    rig.network.fail(statusPath);
    push("trigger", "5");
    rig.wait(2s);

    QStringList messages;
    for (const Json &status : statuses)
        messages.append(status.text("message"));
    EXPECT_THAT(messages, ElementsAre("quick", "slow"));
}

TEST_F(TableLinkTest, ARefusedPlayerAsksToLeaveAndGoesOnTheAnswer)
{
    open();
    link.leaveRefused("Too poor");
    // The message shows at once, but the request to leave is held back so that it can be read.
    rig.wait(1400ms);
    EXPECT_THAT(rig.toasts, ElementsAre("Too poor"));
    EXPECT_TRUE(rig.network.emits("leave-table").isEmpty());
    rig.wait(10s);
    EXPECT_EQ(rig.network.emits("leave-table").value(0).data, R"({"user_id":"1042","token":"test-token"})");
    EXPECT_FALSE(wentHome);
    // The arrival of the answer is what counts, as its payload is empty.
    push("leave-table", "");
    EXPECT_TRUE(wentHome);
}

TEST_F(TableLinkTest, ASilentServerCannotHoldThePlayer)
{
    open();
    link.leave();
    // A second call straight after the first does not force the way out. Only the one made three
    // seconds later goes home without an answer.
    link.leave();
    rig.wait(3s);
    EXPECT_FALSE(wentHome);
    link.leave();
    rig.settle();
    EXPECT_TRUE(wentHome);
}

TEST_F(TableLinkTest, JoinsAgainAfterALostLinkAndCanLeaveWithoutOne)
{
    open();
    rig.network.dropLinks();
    rig.settle();
    EXPECT_TRUE(link.disconnected());
    rig.waitUntil([this] { return rig.network.emits("get-table").size() == 2; });
    EXPECT_FALSE(link.disconnected());

    rig.network.dropLinks();
    rig.settle();
    // With the link down no answer can come, so a single call is enough.
    link.leave();
    rig.settle();
    EXPECT_TRUE(wentHome);
}

TEST_F(TableLinkTest, FollowsAPracticeTableFromTheJoinToATimeOut)
{
    // The hall has to be in place before the link joins. It supplies the replies that the other
    // tests push by hand.
    rig.server.add<practice::TableHall<Musical>>(practice::pointsRummy());
    open();
    EXPECT_TRUE(statuses.value(0).list<TableUser>("table_users").value(0).isEmpty());
    rig.wait(5s);

    QStringList turns;
    for (const Json &status : statuses)
        turns.append(status.text("chaal"));
    // The table has no turn at first ("0"), then each seat has one, and the dismissed player gets
    // a 403 without a turn. Two turns of two seconds fit into the five seconds waited.
    EXPECT_THAT(turns, ElementsAre("0", "9001", "1042", ""));
    EXPECT_THAT(ticks, ElementsAre(2, 1, 0, 2, 1, 0));
    EXPECT_EQ(statuses.last().integer("code"), 403);

    link.leaveTimedOut();
    rig.settle();
    EXPECT_TRUE(wentHome);
    EXPECT_TRUE(rig.services().internetCheck.timeoutFromGame);
}

} // namespace
