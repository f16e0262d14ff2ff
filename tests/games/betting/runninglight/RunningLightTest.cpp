/*
 * Tests one RunningLight controller as two roulette tables, opened under the scenes Animal
 * Roullete and CarRoullete. The played tests hand a Visit to playRound; the others feed a
 * ScriptedTable with timer and status events and read back labels, chips and the index of the
 * light. There the scripted network answers the bets, and a status of "1" carries the result that
 * sets the light running. Events of the next round can arrive during that run, so the order and
 * the waits in these tests matter.
 */
#include "games/betting/runninglight/RunningLight.h"
#include "games/betting/BettingKit.h"

using namespace testing;

namespace {

using Table = ScriptedTable<runninglight::RunningLight>;

struct AnimalRoulette : Test, Table {
    AnimalRoulette() : Table("Animal Roullete", "animal_roulette")
    {
        network.answer("api/AnimalRoulette/place_bet", R"({"code":200,"wallet":"9900"})");
    }
};

// The labels of the eight spots when each of `keys` holds its place in that list, counted from 1.
QString labelsFor(Table &table, const QStringList &keys)
{
    StatusEvent event;
    for (const QString &key : keys)
        event.members[key + "_amount"] = keys.indexOf(key) + 1;
    // The right half of a label is the spot's total, the left half the player's own stake. For the
    // cars, "0 / 1" at code 7 therefore says that the first key, toyota, belongs to spot 7.
    table.timer("1");
    table.status(event);
    QStringList labels;
    for (int code = 1; code <= 8; ++code)
        labels.append(table.label(QString::number(code)));
    return labels.join(", ");
}

const Visit animals{.tile = 6,
                    .scene = "Animal Roullete",
                    .name = "animals",
                    .spots = {"1", "4", "7", "8"},
                    .revealShown = 7200ms};
const Visit cars{.tile = 14,
                 .scene = "CarRoullete",
                 .name = "cars",
                 .spots = {"1", "2", "3", "4", "5", "6", "7", "8"},
                 .revealShown = 7200ms};

TEST(RunningLightPlayed, AnimalsFromTheirTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, animals);
}

TEST(RunningLightPlayed, CarsFromTheirTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, cars);
}

TEST(RunningLightPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(animals);
    playOnOtherShapes(cars);
}

TEST(CarRoulette, SpeaksTheServersNames)
{
    Table table("CarRoullete", "car_roulette");
    EXPECT_THAT(table.network.emits("car_roulette_timer").value(0).data.toStdString(),
                HasSubstr("animal_roulette_timer"));
    EXPECT_EQ(labelsFor(table, {"toyota", "mahindra", "audi", "bmw", "mercedes", "porsche", "lamborghini",
                                "ferrari"}),
              "0 / 4, 0 / 3, 0 / 6, 0 / 5, 0 / 8, 0 / 7, 0 / 1, 0 / 2");
    table.bet(50, "7");
    EXPECT_EQ(table.network.posts("api/CarRoulette/place_bet").value(0).form,
              "user_id=1042&token=test-token&game_id=77&bet=7&amount=50");
}

TEST_F(AnimalRoulette, WolfAndCheetahCrossTheirTotals)
{
    // Fox is sent as 4 and shows at spot 5, cheetah is sent as 5 and shows at spot 4; the other
    // six keep their places.
    EXPECT_EQ(labelsFor(*this, {"tiger", "snake", "shark", "fox", "cheetah", "bear", "whale", "lion"}),
              "0 / 1, 0 / 2, 0 / 3, 0 / 5, 0 / 4, 0 / 6, 0 / 7, 0 / 8");
}

TEST_F(AnimalRoulette, OnlyCode200BooksABet)
{
    openQuietly();
    // This replaces the 200 from the constructor, so neither of the two taps may leave a stake or
    // a chip.
    network.answer("api/AnimalRoulette/place_bet", R"({"code":411})");
    bet(10, "1");
    network.answer("api/AnimalRoulette/place_bet", R"({"code":406})");
    bet(10, "1");
    EXPECT_TRUE(game.lowBalance());
    EXPECT_EQ(label("1"), "0 / 0");
    EXPECT_EQ(chipsOn("1"), 0);
}

TEST_F(AnimalRoulette, TheLightRunsThreeLapsAndTheClosedRoundIsPaid)
{
    openQuietly();
    bet(10, "8");
    bet(10, "2");
    status({.status = "1", .winning = "8", .cards = {"8"}});
    QString run;
    QObject::connect(&game, &runninglight::RunningLight::currentIndexChanged,
                     [&] { run += QString::number(game.currentIndex() + 1); });
    // Round 78 is announced while the light still runs for round 77, and must not cut that run
    // short.
    timer("1");
    status({.id = "78"});
    EXPECT_FALSE(game.bettingBanner());
    wait(3750ms);
    EXPECT_EQ(game.currentIndex(), 6);
    wait(3200ms);
    // Three laps of eight and eight more steps to spot 8 make 32 changes, all done after 3750 +
    // 3200 = 6950ms.
    EXPECT_EQ(run, QString("12345678").repeated(4));
    EXPECT_TRUE(lit("8"));

    wait(2s);
    EXPECT_EQ(chipsToPlayer(), 1);
    EXPECT_EQ(chipsOn("2"), 1);
    // The result is asked for the round that was bet on, although the status of 78 has long
    // arrived.
    EXPECT_EQ(network.posts("api/AnimalRoulette/get_result").value(0).field("game_id"), "77");
    wait(2s);
    EXPECT_EQ(game.currentIndex(), -1);
    EXPECT_EQ(network.emits("animal_roulette_timer").size(), 2);
    status({.id = "78", .past = {"8"}});
    EXPECT_THAT(game.strip(), ElementsAre("8"));
}

TEST_F(AnimalRoulette, AResultThatIsNoSpotStillEndsTheRound)
{
    openQuietly();
    // Neither "x" nor "9" names one of the eight spots, so the light has no goal. The table must
    // still clear itself and book a bet in the next round.
    status({.status = "1", .winning = "x", .cards = {"9"}});
    wait(5s);
    EXPECT_EQ(game.currentIndex(), -1);
    wait(6100ms);
    timer("1");
    status({.id = "78"});
    bet(10, "3");
    EXPECT_EQ(label("3"), "10 / 0");
}

} // namespace
