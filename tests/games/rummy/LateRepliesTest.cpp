#include "ScriptedTable.h"

using namespace rummy;

namespace {

const QByteArray running512 = R"({"game_status":1,"active_game_id":512,"winner_user_id":"0",
    "game_users_cards":[]})";
const QByteArray ended512 =
    R"({"game_status":2,"active_game_id":512,"table_winner_id":"0","winner_user_id":"7",
    "game_users_cards":[{"user":{}},{"user":{}}]})";
const QByteArray running513 = R"({"game_status":1,"active_game_id":513,"winner_user_id":"0",
    "game_users_cards":[]})";
const QByteArray waiting512 = R"({"game_status":0,"active_game_id":512,"chaal":"7"})";

// When the poll whose reply comes late was asked.
enum class Asked { BeforeTheEnd, AtTheEnd, AfterTheNextDeal };

struct LateReply {
    const char *what;
    QByteArray says;
    Asked asked;
    Seconds delay; // after the seconds of the countdown to the next game
};

// Game 512 ends, its board counts down, and game 513 is dealt, with the player's turn open. A reply about 512
// comes late: asked before its end and overtaken by later ones, or the newest reply of a server that lags.
const LateReply lateReplies[] = {
    {"its end, answered after the reset", ended512, Asked::AtTheEnd, 1500ms},
    {"its end, answered after the next deal", ended512, Asked::AtTheEnd, 6s},
    {"its running state, answered after the next deal", running512, Asked::BeforeTheEnd, 6s},
    {"its end, from a server that lags", ended512, Asked::AfterTheNextDeal, 0s},
    {"its running state, from a server that lags", running512, Asked::AfterTheNextDeal, 0s},
    {"its table waiting, from a server that lags", waiting512, Asked::AfterTheNextDeal, 0s},
};

} // namespace

TEST(LateReplies, AGameWhoseEndWasShownIsNeverShownOrDealtAgain)
{
    for (const auto &[variant, countdown] :
         {std::pair(pointsTable, 5s), {dealTable, 14s}, {poolTable, 14s}}) {
        for (const LateReply &late : lateReplies) {
            const std::string label = variant.scene + std::string(": ") + late.what;
            ScriptedTable t(variant);
            t.deal();
            Seconds landsAt{};
            const auto ask = [&](Asked when) {
                if (late.asked != when)
                    return;
                const Seconds delay = when == Asked::AfterTheNextDeal ? 0s : countdown + late.delay;
                landsAt = t.clock.now() + delay;
                t.lateStatus(late.says, delay);
            };

            ask(Asked::BeforeTheEnd);
            t.status(ended512);
            ASSERT_TRUE(t.table().boardShown()) << label;
            ask(Asked::AtTheEnd);
            t.waitUntil([&] { return t.sent("start-game") == 1; });
            t.wait(3s);
            t.push("start-game", R"({"game_id":513})");
            t.status(running513);
            t.deal();
            ask(Asked::AfterTheNextDeal);

            t.wait(std::max<Seconds>(landsAt - t.clock.now(), 0s) + 500ms);
            EXPECT_NO_THROW(t.play("reject Winner")) << label;
            EXPECT_FALSE(t.table().boardShown()) << label;
            EXPECT_EQ(t.table().gameIdText(), "Game_ID: 513") << label;
            // Long enough for a board to count down and reset the table.
            t.wait(countdown + 1s);
            EXPECT_EQ(t.hand(), readyHand) << label;
            EXPECT_TRUE(t.game().canPlay()) << label;
            EXPECT_EQ(t.sent("start-game"), 1) << label;
            EXPECT_EQ(t.sent("my-card"), 2) << label;
            EXPECT_EQ(t.network.emits("my-card").last().data,
                      R"({"user_id":"1042","token":"test-token","gameid":"513"})")
                << label;
            EXPECT_NO_THROW(t.play("tap deck.closed")) << label;
            EXPECT_EQ(t.sent("get-card"), 1) << label;
        }
    }
}

TEST(LateReplies, AReplyOvertakenByALaterPollsStillTellsOfTheNextGameAndOfTheEndOfTheStay)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        t.status(ended512);
        t.waitUntil([&] { return t.sent("start-game") == 1; });
        // The first poll's reply brings the next game; the second's, from a server that lags, the end before
        // it.
        t.lateStatus(running513, 1s);
        t.status(ended512);
        t.wait(1500ms);
        EXPECT_EQ(t.table().gameIdText(), "Game_ID: 513") << variant.scene;
        EXPECT_EQ(t.network.emits("my-card").last().data,
                  R"({"user_id":"1042","token":"test-token","gameid":"513"})")
            << variant.scene;
        t.status(running513);

        // However late they come, a seat or a session that has ended is ended.
        t.lateStatus(R"({"code":403})", 1s);
        t.status();
        t.wait(1500ms);
        EXPECT_EQ(t.sent("leave-table"), 1) << variant.scene;
        t.lateStatus(R"({"code":411})", 1s);
        t.status();
        t.wait(1500ms);
        EXPECT_EQ(t.scene(), "ZUQHomePage") << variant.scene;
    }
}

TEST(LateReplies, BetweenGamesTheReportOfTheGameThatEndedStillDrawsTheTable)
{
    const QByteArray aPlayerSatDown =
        R"({"table_users":[{"user_id":"7","name":"Ravi"},{"user_id":1042,"name":"Me"},
        {"user_id":"9","name":"Asha"}]})";
    // From a server that lags: the game's running state, with no cards to ask for.
    const QByteArray runningWithAPlayerSatDown =
        R"({"game_status":1,"game_users_cards":[],"table_users":[{"user_id":"7","name":"Ravi"},
        {"user_id":1042,"name":"Me"},{"user_id":"9","name":"Asha"}]})";
    const QByteArray theRivalLeft = R"({"table_users":[{"user_id":"0"},{"user_id":1042,"name":"Me"}]})";
    const QByteArray withoutOwnRow =
        R"({"table_users":[{"user_id":"7","name":"Ravi"},{"user_id":"9","name":"Asha"}]})";
    // The end's own report has no points: the panel can only show these.
    const QByteArray points = R"({"round":2,"points":[
        {"user_id":"7","name":"Ravi","points":"40","total_points":"40"},
        {"user_id":"1042","name":"Me","points":"0","total_points":"0"}]})";
    const std::tuple<Variant, const char *, QByteArray, const char *> cases[] = {
        {pointsTable, "a player who sat down", aPlayerSatDown,
         "expect Asha\nexpect Ravi\nshot rummy-seated-between-games"},
        {dealTable, "a player who sat down", aPlayerSatDown, "expect Asha\nexpect Ravi"},
        {poolTable, "a player who sat down", aPlayerSatDown, "expect Asha\nexpect Ravi"},
        {pointsTable, "a player who sat down, as it ran", runningWithAPlayerSatDown, "expect Asha"},
        {dealTable, "a player who sat down, as it ran", runningWithAPlayerSatDown, "expect Asha"},
        {poolTable, "a player who sat down, as it ran", runningWithAPlayerSatDown, "expect Asha"},
        {pointsTable, "the rival who left", theRivalLeft, "reject Ravi"},
        {dealTable, "the rival who left", theRivalLeft, "reject Ravi"},
        {poolTable, "the rival who left", theRivalLeft, "reject Ravi"},
        {pointsTable, "no row of the player's", withoutOwnRow, "scene ZUQHomePage"},
        {dealTable, "no row of the player's", withoutOwnRow, "scene ZUQHomePage"},
        // The pool table keeps the player, and shows the rows in the reply's order.
        {poolTable, "no row of the player's", withoutOwnRow, "scene Pool_Rummy\nexpect Asha"},
        {dealTable, "the points so far", points, "tap points\nexpect Player 1 Ravi\nexpect 40 (40)"},
        {poolTable, "the points so far", points, "tap points\nexpect Player 1\nexpect 40 ( + 40)"},
    };
    for (const auto &[variant, what, says, script] : cases) {
        const std::string label = variant.scene + std::string(": ") + what;
        ScriptedTable t(variant, "6");
        t.deal();
        t.status(ended512);
        t.waitUntil([&] { return t.sent("start-game") == 1; });

        t.status(says);
        EXPECT_NO_THROW(t.play(script)) << label;
        // Long enough for a board to count down once more.
        t.wait(15s);
        EXPECT_NO_THROW(t.play("reject Winner")) << label;
        EXPECT_EQ(t.sent("start-game"), 1) << label;
        EXPECT_EQ(t.sent("my-card"), 1) << label;
    }
}

TEST(LateReplies, AGameWhoseEndIsShownOpensNoTurnOfItsOwnAgain)
{
    ScriptedTable t(pointsTable);
    t.deal();
    // The player's turn opens half a second after the reply; meanwhile the game ends, and a server that lags
    // reports it running once more, on the player's turn.
    t.status(R"({"chaal":1042})");
    t.status(QByteArray(ended512).replace(R"("game_status":2,)", R"("game_status":2,"chaal":"7",)"));
    t.status(QByteArray(running512).replace(R"("game_status":1,)", R"("game_status":1,"chaal":1042,)"));
    t.wait(1s);
    EXPECT_TRUE(t.table().boardShown());
    EXPECT_FALSE(t.game().drawHint());
    t.game().tapClosedDeck();
    t.settle();
    EXPECT_EQ(t.sent("get-card"), 0);
}

TEST(LateReplies, AReportOfTheEndedGameWhileTheTurnOpensLeavesTheTurnOfTheGameThatRuns)
{
    ScriptedTable t(pointsTable);
    t.deal();
    t.status(ended512);
    t.waitUntil([&] { return t.sent("start-game") == 1; });
    t.wait(3s);
    // The next game runs, reported without its id, on the player's turn; within the half second before the
    // turn opens, a server that lags reports the game that ended.
    t.status(
        R"({"game_status":1,"active_game_id":"","winner_user_id":"0","game_users_cards":[],"chaal":1042})");
    t.lateStatus(ended512, 200ms);
    t.wait(1s);
    EXPECT_FALSE(t.table().boardShown());
    EXPECT_EQ(t.sent("my-card"), 2);
    t.sendCards(readyHand);
    t.play("tap deck.closed");
    EXPECT_EQ(t.sent("get-card"), 1);
}
