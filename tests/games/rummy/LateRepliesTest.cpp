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
