/*
 * Plays the red and black table from its tile, then scripts a close and the throwing of the
 * crowd's chips. The fixture accepts bets with a fixed wallet. A close names a winning colour and
 * a winning_rule, which light one spot each, and afterwards the player's chips come back from the
 * losing spots too.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/redblack/RedBlackManager.h"

using namespace testing;

namespace {

const Visit redBlack{.tile = 15,
                     .scene = "RedBlack",
                     .name = "redblack",
                     .spots = {"1", "2", "3", "7"},
                     .revealShown = 1500ms};

struct RedBlack : Test, ScriptedTable<redblack::RedBlackManager> {
    RedBlack() : ScriptedTable("RedBlack", "red_black")
    {
        network.answer("api/RedBlack/place_bet", R"({"code":200,"wallet":"9900"})");
    }
};

TEST(RedBlackPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, redBlack);
}

TEST(RedBlackPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(redBlack);
}

TEST_F(RedBlack, ColourAndHandBlinkTogetherAndEverySpotGoesBack)
{
    timer("1");
    status({.past = {"2", "5", "1"}});
    bet(10, "1");
    bet(10, "3");
    status({.status = "1", .winning = "2", .past = {"1", "1", "1"}, .round = {{"winning_rule", "3"}}});
    wait(400ms);
    for (const QString code : {"1", "2", "3", "4", "5", "6", "7"})
        EXPECT_EQ(lit(code), code == "2" || code == "5") << code.toStdString();
    wait(1700ms);
    // The bets lay on 1 and 3, neither of them lit, and both chips still return.
    EXPECT_EQ(chipsToPlayer(), 2);

    wait(2s);
    status({.id = "78", .past = {"1", "1", "1"}});
    // The strip keeps the first list of the visit, although two later statuses brought 1, 1, 1.
    // The 5 in it is drawn as an empty mark.
    EXPECT_THAT(game.strip(), ElementsAre("2", "", "1"));
}

TEST_F(RedBlack, TheCrowdThrowsChipByChip)
{
    timer("9");
    status({});
    timer("1");
    // Right after the timer at most one chip may lie on these three spots; the rest must arrive
    // over the next seconds.
    EXPECT_LE(chipsOn("6") + chipsOn("5") + chipsOn("4"), 1);
    wait(3s);
    qsizetype chips = 0;
    for (const QString code : {"1", "2", "3", "4", "5", "6", "7"})
        chips += chipsOn(code);
    EXPECT_EQ(chips, 62 + 1);
}

} // namespace
