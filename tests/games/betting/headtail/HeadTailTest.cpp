/*
 * Plays the two-sided coin table from its tile and then drives it with scripted statuses. The
 * fixture answers bets with a fixed wallet, and the timed test follows one close through landing,
 * chips and strip.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/headtail/HTManager.h"

using namespace testing;

namespace {

const Visit headTail{
    .tile = 16, .scene = "Head&Tail", .name = "headtail", .spots = {"0", "1", "1"}, .revealShown = 1300ms};

struct HeadTail : Test, ScriptedTable<headtail::HTManager> {
    HeadTail() : ScriptedTable("Head&Tail", "head_tail")
    {
        network.answer("api/HeadTail/place_bet", R"({"code":200,"wallet":"9900"})");
    }
};

TEST(HeadTailPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, headTail);
}

TEST(HeadTailPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(headTail);
}

TEST_F(HeadTail, TheCoinLandsAfterThreeSecondsAndBothSidesGoBack)
{
    timer("9");
    status({.past = {"0"}, .members = {{"tiger_bet", "300"}, {"tie_bet", "70"}}});
    bet(100, "1");
    // A label reads own stake / table total: tiger_bet feeds spot 0 and tie_bet spot 1.
    EXPECT_EQ(label("0"), "0 / 300");
    EXPECT_EQ(label("1"), "100 / 70");

    status({.status = "1", .winning = "0", .past = {"x", "0"}});
    const qsizetype onTail = chipsOn("1");
    wait(2800ms);
    EXPECT_LT(game.toss(), 1);
    EXPECT_FALSE(lit("0"));
    wait(300ms);
    EXPECT_EQ(game.face(), "0");
    EXPECT_TRUE(lit("0"));

    wait(2s);
    // Spot 1 lost, yet its chips still travel to the player.
    EXPECT_EQ(chipsToPlayer(), onTail);
    EXPECT_EQ(chipsOn("0"), 0);
    EXPECT_THAT(game.strip(), ElementsAre("0"));
    wait(2s);
    // The closing status brought this list, but the strip holds the old one until after the chips
    // have gone back; "x" is drawn as 1.
    EXPECT_THAT(game.strip(), ElementsAre("1", "0"));
}

} // namespace
