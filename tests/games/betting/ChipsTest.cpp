/*
 * Plays chips on a manual clock and works out from the corners that the layer lays out where each
 * one is drawn. The fixture ties two named places to one layer, a seat at the origin and a spot at
 * (400, 200), and the throws and returns refer to them by those names. Moving the clock by hand
 * makes each stage of a flight repeatable.
 */
#include "games/betting/ChipLayer.h"
#include "support/Testing.h"

using namespace betting;
using namespace testing;

namespace {

struct ChipFlights : Test {
    ChipFlights()
    {
        layer.setChips(&chips);
        for (auto [item, name] : {std::pair{&seat, "seat"}, {&spot, "spot"}}) {
            item->name = name;
            item->setParentItem(&layer);
            item->setChipLayer(&layer);
        }
        spot.setPosition({400, 200});
    }

    // Four corners make one chip; the first and the fourth lie opposite, so their mean is its
    // centre.
    QList<QPoint> centres()
    {
        QList<QPoint> found;
        const auto &corners = layer.layOut();
        for (std::size_t i = 0; i < corners.size(); i += 4)
            found.append(
                (QPointF(corners[i].x + corners[i + 3].x, corners[i].y + corners[i + 3].y) / 2).toPoint());
        return found;
    }

    ManualClock clock;
    Random random{1};
    Chips chips{clock, random};
    ChipLayer layer;
    ChipPlace seat;
    ChipPlace spot;
};

TEST_F(ChipFlights, AChipWaitsFliesFollowsItsSpotAndVanishesIntoTheSeat)
{
    chips.throwChip(50, "seat", "spot");
    clock.advance(450ms);
    EXPECT_THAT(centres(), IsEmpty());
    clock.advance(550ms);
    // One second after the throw the chip is halfway between (0, 0) and (400, 200).
    EXPECT_THAT(centres(), ElementsAre(QPoint(200, 100)));
    spot.setX(800);
    clock.advance(1s);
    EXPECT_THAT(centres(), ElementsAre(QPoint(800, 200)));
    EXPECT_EQ(clock.pendingCalls(), 0);

    chips.sendBack("spot", [] { return "seat"; });
    clock.advance(400ms);
    EXPECT_THAT(centres(), ElementsAre(QPoint(800, 200)));
    clock.advance(850ms);
    EXPECT_THAT(centres(), ElementsAre(QPoint(200, 50)));
    clock.advance(300ms);
    EXPECT_THAT(centres(), IsEmpty());
}

TEST_F(ChipFlights, CoveredChipsAreNotDrawnButStillGoBackWithThoseInTheAir)
{
    for (int i = 0; i < 1000; ++i)
        chips.throwChip(10, "seat", "spot", 0s);
    clock.advance(600ms);
    EXPECT_EQ(centres().size(), Chips::landingPoints - 1);

    chips.throwChip(10, "seat", "spot");
    chips.sendBack("spot", [] { return "seat"; });
    // The 1000 landed chips, covered ones included, and the one still in the air.
    EXPECT_EQ(centres().size(), 1001);
    EXPECT_EQ(chips.countAt("spot"), 0);
}

} // namespace
