/*
 * Plays the jackpot table from its tile and then checks one scripted round. The fixture accepts
 * each bet with a fixed wallet; a status first fills the boxes and the big winner, and a second
 * one closes the round, which must light the winning box, clear the stake and ask for the result
 * once.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/jackpot/JPTSocketManager.h"

using namespace testing;

namespace {

const Visit jackpot{.tile = 24,
                    .scene = "JackPotTeenPatti",
                    .name = "jackpot",
                    .spots = {"1", "2", "6"},
                    .revealShown = 1500ms};

struct Jackpot : Test, ScriptedTable<jackpot::JPTSocketManager> {
    Jackpot() : ScriptedTable("JackPotTeenPatti", "jackpot")
    {
        network.answer("api/jackpot/place_bet", R"({"code":200,"wallet":"9900"})");
    }
};

TEST(JackpotPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, jackpot);
}

TEST(JackpotPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(jackpot);
}

TEST_F(Jackpot, BoxesShowAmountsAndTheBigWinnerKeepsHisPictureToHimself)
{
    // Keeps the player's own picture so that loading the winner's can be shown not to replace it.
    // It must not be null, or the comparison below would prove nothing.
    const QImage own = services().profile.sprite();
    ASSERT_FALSE(own.isNull());
    const QJsonArray winners{QJsonObject{{"name", "Zoya"}, {"profile_pic", "avatar4.png"}}};
    timer("9");
    status({.members = {{"set_amount", "480"}, {"pair_amount", ""}, {"big_winner", winners}}});
    bet(100, "6");
    EXPECT_EQ(game.spot("6")->stake(), 100);
    EXPECT_EQ(game.spot("6")->total(), "480");
    // An empty amount from the server reads as 0 in the box.
    EXPECT_EQ(game.spot("2")->total(), "0");
    EXPECT_EQ(game.bigWinnerName(), "Zoya");
    EXPECT_FALSE(game.bigWinnerPicture().isNull());
    EXPECT_EQ(services().profile.sprite(), own);

    status({.status = "1", .winning = "6", .cards = {"RSA", "BPA", "BLA"}});
    wait(300ms);
    EXPECT_TRUE(lit("6"));
    EXPECT_TRUE(game.waitingBanner());
    wait(4s);
    EXPECT_EQ(game.spot("6")->stake(), 0);
    EXPECT_EQ(network.posts("api/jackpot/get_result").size(), 1);
}

} // namespace
