/*
 * Tests the SevenUpDownManager on its two tables, through whole rounds from the tile and through
 * scripted events. The scripted tests check that the sum on the card picks the winning area, and
 * that a stake shown at the tap goes away again when the server does not book it.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/sevenupdown/SevenUpDownManager.h"

using namespace testing;

namespace {

const Visit sevenUpDown{
    .tile = 0, .scene = "7UpDown", .name = "sevenupdown", .spots = {"0", "1", "2"}, .revealShown = 2500ms};
const Visit newSevenUpDown{
    .tile = 11, .scene = "New7UPDown", .name = "sevenupdown-new", .spots = {"2"}, .revealShown = 1s};

struct SevenUpDown : Test, ScriptedTable<sevenupdown::SevenUpDownManager> {
    SevenUpDown() : ScriptedTable("7UpDown", "seven_up_down")
    {
        network.answer("api/SevenUp/place_bet", R"({"code":200,"wallet":"9900"})");
    }
};

TEST(SevenUpDownPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, sevenUpDown);
}

TEST(SevenUpDownPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(sevenUpDown);
    playOnOtherShapes(newSevenUpDown);
}

TEST(SevenUpDownPlayed, OnItsSecondTableToo)
{
    Rig rig;
    playRound(rig, newSevenUpDown);
}

TEST_F(SevenUpDown, TheSumDecidesAndNotTheWinningMember)
{
    // Sums of 2 to 6 belong to area 0, 8 to 12 to area 1, and 7 to area 2. 13 is no sum of two
    // dice, so no area lights and the sum reads 0.
    const QList<std::pair<QString, QString>> areas{{"2", "0"}, {"6", "0"},  {"7", "2"},
                                                   {"8", "1"}, {"12", "1"}, {"13", ""}};
    for (const auto &[sum, area] : areas) {
        timer("1");
        // The winning member stays "2" in all rounds, so an area lit from it would fail for each
        // sum but 7. The sum doubles as a fresh round id.
        status({.id = sum, .status = "1", .winning = "2", .cards = {sum}});
        wait(1s);
        EXPECT_TRUE(game.shaking());
        wait(3s);
        EXPECT_EQ(game.sum(), area.isEmpty() ? 0 : sum.toInt());
        for (const QString code : {"0", "1", "2"})
            EXPECT_EQ(lit(code), code == area) << sum.toStdString();
        wait(6s);
    }
}

TEST_F(SevenUpDown, TheStakeShowsAtTheTapAndIsTakenBackUnlessBooked)
{
    openQuietly();
    bet(10, "1");
    for (const QByteArray reply : {R"({"code":406})", R"({"code":404})", "no JSON"}) {
        // The reply takes a second, which leaves time to see the unconfirmed 10 + 50 = 60 before
        // the label falls back to the booked 10.
        network.answer("api/SevenUp/place_bet", reply, 1s);
        bet(50, "1");
        EXPECT_EQ(label("1"), "60 / 0");
        wait(1s);
        EXPECT_EQ(label("1"), "10 / 0");
        EXPECT_EQ(chipsOn("1"), 1);
    }
}

} // namespace
