/*
 * Tests Dragon Tiger from its tile to the wallet and history, then the timing of a round's end.
 * The scripted tests send a closing status and step through the stages that follow: the winner
 * appears, the result is fetched, chips move, the table is cleared and the wait for a new round
 * begins.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/dragontiger/DNTManager.h"

using namespace testing;

namespace {

const Visit dragonTiger{.tile = 10, .scene = "DNT", .name = "dragontiger", .spots = {"0", "0", "2"}};

struct DragonTiger : Test, ScriptedTable<dragontiger::DNTManager> {
    DragonTiger() : ScriptedTable("DNT", "dragon_tiger")
    {
        network.answer("api/DragonTiger/place_bet", R"({"code":200,"wallet":"9900"})");
        network.answer("api/DragonTiger/get_result", R"({"code":102,"win_amount":47.5})");
    }
};

TEST(DragonTigerPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, dragonTiger);
    rig.play("wait 2\ntap history\nexpect %\nwait 1\nshot dragontiger-history\ntap close\ntap leave\nscene "
             "ZUQHomePage\nwait 0.1");
    EXPECT_EQ(rig.network.openLinks(), 0);
}

TEST(DragonTigerPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(dragonTiger);
}

TEST_F(DragonTiger, BetsGoToTheSocketServerEvenBeforeATimer)
{
    // No timer has been pushed, and the bet must still go out. The label then sets the player's
    // own 100 before the 4820 from the status.
    status({.members = {{"tiger_bet", 4820}}});
    bet(100, "1");

    const auto posts = network.posts("api/DragonTiger/place_bet");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].host, "socket.test");
    EXPECT_EQ(posts[0].form, "user_id=1042&token=test-token&game_id=77&bet=1&amount=100");
    EXPECT_EQ(label("1"), "100 / 4820");
    EXPECT_EQ(game.wallet(), "9900");
    EXPECT_EQ(game.gameId(), "77");
}

TEST_F(DragonTiger, TheRoundEndKeepsItsTimes)
{
    openQuietly();
    bet(100, "1");
    bet(50, "0");
    status({.status = "1", .winning = "1", .cards = {"RS4", "BPK"}});
    EXPECT_EQ(game.timerText(), "0");
    EXPECT_EQ(game.winner(), "");

    wait(1500ms);
    EXPECT_EQ(game.winner(), "1");
    EXPECT_THAT(game.cards()->names(), ElementsAre("rs4", "bpk"));
    EXPECT_EQ(game.cards()->turn(), 1);

    // The waits add up to 4.8 and then 5.1 seconds after the close, so the result is asked for
    // between the two.
    wait(3300ms);
    EXPECT_THAT(network.posts("api/DragonTiger/get_result"), IsEmpty());
    wait(300ms);
    EXPECT_EQ(network.posts("api/DragonTiger/get_result").value(0).form,
              "user_id=1042&token=test-token&game_id=77");
    EXPECT_EQ(game.notice(), "congratulation!! You Won 47.5");
    // Counts chips, not money: the 100 on the winning spot comes back as one chip, while the
    // losing 50 stays until the table is cleared two seconds later.
    EXPECT_EQ(chipsToPlayer(), 1);
    EXPECT_EQ(chipsOn("0"), 1);
    EXPECT_EQ(label("1"), "0");

    wait(2s);
    EXPECT_EQ(chipsOn("0"), 0);
    EXPECT_EQ(game.notice(), "");
    EXPECT_EQ(network.emits("dragon_tiger_timer").size(), 2);
    EXPECT_FALSE(game.waitingBanner());
    wait(1500ms);
    EXPECT_TRUE(game.waitingBanner());
    EXPECT_EQ(game.cards()->turn(), 0);
}

TEST_F(DragonTiger, AnUnknownWinnerIsATieWhoseChipsPassTheFirstSeatBy)
{
    timer("9");
    status({});
    wait(5s);
    // No spot is numbered 9, so the round falls to 2. The status brings no cards, hence none are
    // turned.
    status({.status = "1", .winning = "9"});
    wait(2s);
    EXPECT_EQ(game.winner(), "2");
    EXPECT_EQ(game.cards()->turn(), 0);
    wait(3100ms);
    EXPECT_EQ(chipsOn("2"), 0);
    EXPECT_EQ(chipsToBot(0) + chipsToPlayer(), 0);
    // The chips of spot 2 do leave the table, but for a later seat: neither seat 0 nor the player
    // gets one.
    EXPECT_GT(chipsToBot(5), 0);
}

} // namespace
