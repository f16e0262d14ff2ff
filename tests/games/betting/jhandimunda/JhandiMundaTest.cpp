/*
 * Plays the six-dice table from its tile and then scripts its close, payout and reset. The fixture
 * accepts bets and answers the result request with code 101. The closing status carries the dice
 * as cards: they appear one after another, the symbols shown decide which chips go back, and the
 * result is asked for only after that.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/jhandimunda/JMSocket.h"

using namespace testing;

namespace {

struct JhandiMunda : Test, ScriptedTable<jhandimunda::JMSocket> {
    JhandiMunda() : ScriptedTable("JhundiMunda", "jhandi_munda")
    {
        network.answer("api/JhandiMunda/place_bet", R"({"code":200,"wallet":"9900"})");
        network.answer("api/JhandiMunda/get_result", R"({"code":101})");
    }
};

const Visit jhandiMunda{.tile = 28,
                        .scene = "JhundiMunda",
                        .name = "jhandimunda",
                        .spots = {"1", "2", "6"},
                        .revealShown = 2500ms};

TEST(JhandiMundaPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, jhandiMunda);
}

TEST(JhandiMundaPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(jhandiMunda);
}

TEST_F(JhandiMunda, SixDiceOfOneSymbolFlyInTurnToSixLocations)
{
    openQuietly();
    status({.status = "1", .cards = QStringList(6, "5")});
    wait(1200ms);
    // Two dice after 1.2 seconds and six after 2.4 show that they come in turn, not all at once.
    EXPECT_EQ(game.diceRows().size(), 2);
    wait(1200ms);
    QSet<int> locations;
    for (const auto &die : game.diceRows())
        locations.insert(die.location);
    ASSERT_EQ(locations.size(), 6);
    EXPECT_EQ(game.diceRows().last(), (jhandimunda::RolledDie{"5", 5, 1}));
    EXPECT_TRUE(lit("5"));
    EXPECT_FALSE(lit("1"));
}

TEST_F(JhandiMunda, ShownSymbolsPayAndDiceWithoutASymbolAreLeftOut)
{
    bet(10, "1");
    EXPECT_THAT(toasts, ElementsAre("Please wait for the round to start"));
    openQuietly();
    bet(10, "1");
    bet(10, "2");
    // Of these six entries only 1, 3 and 1 name a symbol, so three dice are drawn. Symbol 1 shows
    // twice but its single chip goes back once, and the chip on 2 stays.
    status({.status = "1", .cards = {"1", "7", "3", "", "1", "x"}});
    // The next round's status comes while the dice still lie there; the result request must
    // nevertheless name game 77.
    status({.id = "78"});
    wait(4200ms);
    EXPECT_EQ(game.diceRows().size(), 3);
    EXPECT_EQ(chipsToPlayer(), 1);
    EXPECT_EQ(chipsOn("2"), 1);

    const qsizetype refreshes = network.posts("api/User/profile").size();
    wait(2200ms);
    EXPECT_EQ(network.posts("api/JhandiMunda/get_result").value(0).form,
              "user_id=1042&token=test-token&game_id=77");
    // Code 101 must not make the table fetch the profile again.
    EXPECT_EQ(network.posts("api/User/profile").size(), refreshes);
    EXPECT_THAT(game.diceRows(), IsEmpty());
    EXPECT_EQ(label("2"), "0");
    EXPECT_EQ(network.emits("jhandi_munda_timer").size(), 2);

    // The strip is drawn once a visit.
    status({.id = "78", .past = {"2"}});
    EXPECT_THAT(game.strip(), IsEmpty());
}

} // namespace
