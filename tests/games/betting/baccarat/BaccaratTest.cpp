/*
 * Plays Baccarat from its tile on several screen shapes, then takes one scripted round through its
 * close step by step. That round goes to spot 2 while the player's only bet lies on spot 1, so it
 * shows what becomes of winning chips that are not the player's.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/baccarat/BaccaratSocketManager.h"

using namespace testing;

namespace {

const Visit baccarat{.tile = 2,
                     .scene = "Baccarat",
                     .name = "baccarat",
                     .spots = {"0", "1", "2", "3", "4"},
                     .revealShown = 2500ms};

struct Baccarat : Test, ScriptedTable<baccarat::BaccaratSocketManager> {
    Baccarat() : ScriptedTable("Baccarat", "baccarat")
    {
        network.answer("api/Baccarat/place_bet", R"({"code":200,"wallet":"9900"})");
    }
};

TEST(BaccaratPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, baccarat);
}

TEST(BaccaratPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(baccarat);
}

TEST_F(Baccarat, OnlyThePlayerEverGetsChipsBack)
{
    timer("9");
    status({.members = {{"banker_amount", 900}}});
    bet(100, "1");
    EXPECT_EQ(label("1"), "100");
    wait(2s);
    EXPECT_FALSE(game.bettingBanner());
    wait(8s);

    status({.status = "1", .winning = "2", .cards = {"RS4", "BP2", "RP3", "BL3"}});
    // The player has nothing here, so these chips are other people's. Their spot wins, yet all of
    // them still lie there 5.4 seconds after the close, and by 7.4 they are cleared away.
    const qsizetype onTie = chipsOn("2");
    ASSERT_GT(onTie, 0);
    wait(1400ms);
    EXPECT_TRUE(lit("2"));
    wait(4s);
    EXPECT_EQ(network.posts("api/baccarat/get_result").size(), 1);
    EXPECT_THAT(network.posts("api/User/profile"), IsEmpty());
    EXPECT_EQ(chipsOn("2"), onTie);
    EXPECT_EQ(chipsToPlayer(), 0);

    wait(2s);
    EXPECT_EQ(chipsOn("2"), 0);
    EXPECT_EQ(network.posts("api/User/profile").size(), 1);
    EXPECT_FALSE(game.waitingBanner());
}

} // namespace
