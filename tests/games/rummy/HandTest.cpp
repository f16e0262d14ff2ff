/*
 * Checks how a rummy hand sorts itself into groups, how moves and draws change them, and that the
 * layout keeps the cards readable. The hands are spelt as text, with a bar between groups.
 */
#include "Spelling.h"
#include "games/rummy/hand/HandLayout.h"

using namespace rummy;

namespace {

Hand dealt(const QString &names)
{
    Hand hand;
    hand.replaceWith(cardsOf(names));
    return hand;
}

} // namespace

TEST(Hand, IsDealtInSuitsAndSkipsWhatIsNoCard)
{
    // Names that are no card, such as rp1 or xx9, are dropped without an error, while the
    // duplicate rp2 stays. An ace sorts before the 2.
    EXPECT_EQ(spelt(dealt("RP2 JKR1 rpa bl5 rp1 xx9 joker bpk rp10 rp2")),
              "rpa rp2 rp2 rp10 | bl5 | bpk | jkr1");
}

TEST(Hand, ACardLandsAfterItsTargetAndLeavesNoEmptyGroup)
{
    Hand hand = dealt("rp2 rp3 rp4 bl5 bpk");
    hand.moveAfter(idOf(hand, "rp4"), idOf(hand, "rp2"));
    EXPECT_EQ(spelt(hand), "rp2 rp4 rp3 | bl5 | bpk");
    hand.moveAfter(idOf(hand, "bl5"), idOf(hand, "bpk"));
    EXPECT_EQ(spelt(hand), "rp2 rp4 rp3 | bpk bl5");
    // The new group keeps the order in which the ids are given, not the order in the hand.
    hand.moveToNewGroup({idOf(hand, "bl5"), idOf(hand, "rp2"), idOf(hand, "bpk")});
    EXPECT_EQ(spelt(hand), "rp4 rp3 | bl5 rp2 bpk");
}

TEST(Hand, HasAtMostSixGroups)
{
    Hand hand = dealt("rp2 rp3 bl5 rs7 bpk jkr1");
    // The ace opens the sixth group, so the 9 has to join it, and the move to a new group changes
    // nothing.
    hand.draw(*Card::named("rsa"));
    hand.draw(*Card::named("bl9"));
    hand.moveToNewGroup({idOf(hand, "rp2")});
    EXPECT_EQ(spelt(hand), "rp2 rp3 | bl5 | rs7 | bpk | jkr1 | rsa bl9");
}

TEST(Hand, FourteenCardsFitTheRowReadablyInAnyNumberOfGroups)
{
    Hand hand = dealt("rpa rp2 rp3 rp4 rp5 rp6 rp7 rp8 rp9 rp10 rpj rpq rpk rpk");
    for (int groups = 1; groups <= maxGroups; ++groups) {
        const HandLayout layout(hand.groups());
        // While another group is allowed, the space for it is the last thing in the row and has to
        // fit too.
        const HandLayout::Span last = groups < maxGroups ? layout.newGroup : layout.groups.last();
        EXPECT_GE(layout.groups.first().x, -0.01);
        EXPECT_LE(last.x + last.width, HandLayout::rowWidth + 0.01);
        for (const HandLayout::Slot &slot : layout.cards)
            EXPECT_GE(slot.width, 52) << groups << " groups";
        // Splits off one card per round, so the next round has one group more.
        hand.moveToNewGroup({hand.cards().first().id});
    }
}
