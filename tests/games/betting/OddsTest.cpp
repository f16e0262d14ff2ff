/*
 * Draws 30,000 rounds of each game and checks the mean payout of its listed spots. The games share
 * one seeded generator, so reordering the rows changes the draws of those that follow.
 */
#include "betting/Draws.h"
#include "betting/WheelTables.h"
#include "support/Testing.h"

using namespace practice;

namespace {

// The rarest hands are left out: they would need millions of rounds.
TEST(PracticeOdds, EverySpotGivesBackALittleLessThanItTakes)
{
    const std::pair<Outcome (*)(Random &), QString> games[] = {
        {drawAndarBahar, "01"},  {drawBaccarat, "01234"}, {drawDragonTiger, "012"}, {drawHeadTail, "01"},
        {drawJackpot, "1234"},   {drawRedBlack, "12345"}, {drawSevenUpDown, "012"}, {drawRunningLight, "18"},
        {drawJhandiMunda, "16"}, {drawColorDigit, "09"},
    };
    constexpr int rounds = 30'000;
    Random random(1);
    for (const auto &[draw, spots] : games) {
        QHash<QChar, double> paid;
        for (int i = 0; i < rounds; ++i) {
            const Outcome outcome = draw(random);
            // A spot that this outcome does not pay adds zero.
            for (const QChar spot : spots)
                paid[spot] += outcome.pays.value(spot);
        }
        // With a stake of 1 a round, a mean from 0.87 to 1.03 passes.
        for (const QChar spot : spots)
            EXPECT_NEAR(paid[spot] / rounds, 0.95, 0.08) << spots.toStdString() << ' ' << spot.toLatin1();
    }
}

} // namespace
