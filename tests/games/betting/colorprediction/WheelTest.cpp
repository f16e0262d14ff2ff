/*
 * Tests the colour wheel: where it stops, which spots each result pays, how chips pile up and how
 * the wallet is written. Whole rounds are played from the tile; the finer cases push timers and
 * statuses through the scripted table and count the chips left on the spots.
 */
#include "Items.h"
#include "games/betting/BettingKit.h"
#include "games/betting/ChipLayer.h"
#include "games/betting/colorprediction/CPSocketManager.h"
#include "games/betting/colorprediction/Colors.h"

using namespace testing;

namespace {

struct ColorWheel : Test, ScriptedTable<colorprediction::CPSocketManager> {
    ColorWheel() : ScriptedTable("Color_Prediction", "color_prediction")
    {
        network.answer("api/ColorPrediction/place_bet", R"({"code":200,"wallet":"12345.6"})");
    }

    // Works out the result from the wheel's angle alone, as a check on what the game reports. At
    // 90 degrees, 270 * 13 / 360 = 9.75 rounds to segment 10; at 0 the sum gives 13, which the
    // remainder brings back to segment 0. An angle well past 360 would give a negative index.
    QString underThePointer() const
    {
        return colorprediction::segments[qRound((360 - game.angle()) * 13 / 360) % 13];
    }
};

const Visit colorWheel{.tile = 25,
                       .scene = "Color_Prediction",
                       .name = "colorwheel",
                       .spots = {"0", "3", "7", "10", "12"},
                       .revealShown = 2200ms};

TEST(ColorWheelPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, colorWheel);
}

TEST(ColorWheelPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(colorWheel);
}

TEST_F(ColorWheel, StopsOnEachResultAndPaysItsSpots)
{
    // Maps a result to the spots it pays; 13 is no spot and pays none. QMap sorts its text keys,
    // so the rounds run 0, 10, 11, 12, 13, 2, 5.
    const QMap<QString, QString> paying{
        {"0", "0"}, {"2", "2"}, {"5", "5"}, {"10", "0 2 4 6 8 10"}, {"11", "0 5 11"}, {"12", "1 3 5 7 9 12"},
        {"13", ""}};
    for (const auto &[result, expected] : paying.asKeyValueRange()) {
        const QString id = "10" + result;
        timer("1");
        status({.id = id});
        for (int code = 0; code <= 12; ++code)
            bet(10, QString::number(code));
        status({.id = id, .status = "1", .winning = result});
        // The next round is announced while this one is still being settled. Its 9 must not become
        // the result, nor its id the one get_result asks about.
        status({.id = "next", .winning = "9"});
        wait(5s);
        EXPECT_EQ(game.result(), result == "13" ? "" : underThePointer());
        EXPECT_EQ(game.result(), result == "13" ? "" : result);

        QStringList paid;
        for (int code = 0; code <= 12; ++code) {
            // Each spot got a chip above, so an empty one has been paid; losing chips still lie
            // there at this moment.
            if (chipsOn(QString::number(code)) == 0)
                paid.append(QString::number(code));
        }
        EXPECT_EQ(paid.join(' '), expected);
        wait(2s);
        EXPECT_EQ(network.posts("api/ColorPrediction/get_result").last().field("game_id"), id);
    }
    EXPECT_EQ(network.emits("color_prediction_timer").size(), 1);
}

// Each spot has one landing point, where a chip hides those before it, and no figure of its stake.
TEST_F(ColorWheel, ChipsPileOnTheirSpotsOneLandingPoint)
{
    ui();
    openQuietly();
    play(
        "tap chip.50\ntap spot.7\ntap spot.7\ntap chip.10\ntap spot.7\ntap chip.1000\ntap spot.10\nwait 1.6");
    EXPECT_EQ(chipsOn("7"), 3);
    QMap<QString, QList<int>> shown;
    for (const auto &chip : game.chips()->uppermost())
        shown[game.chips()->places().value(chip.at.place)].append(chip.value);
    // Spot 7 took 50, 50 and 10, and only the last is uppermost. The exact match also needs a
    // table without other players' chips.
    EXPECT_EQ(shown, (QMap<QString, QList<int>>{{"spot.7", {10}}, {"spot.10", {1000}}}));

    betting::ChipLayer *layer = nullptr;
    for (QQuickItem *item : items::visible(ui().window()))
        layer = layer ? layer : qobject_cast<betting::ChipLayer *>(item);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->layOut().size(), 2 * 4); // four corners a chip
    EXPECT_THAT(ui().texts(), AllOf(Not(Contains("110")), Not(Contains("1000")), Not(Contains("0"))));
}

TEST_F(ColorWheel, ABetsWalletIsShortenedByItsOwnSize)
{
    openQuietly();
    bet(10, "11");
    // The wallet of 12345.6 from the answer decides the short form, not the stake of 10.
    EXPECT_EQ(game.wallet(), "12.3k");
}

} // namespace
