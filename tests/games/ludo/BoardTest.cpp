/*
 * Checks the rules of the ludo board without a screen or a clock. A Board holds a count for each
 * token, from 0 in the yard to 57 at the centre, and each colour counts along its own path. The
 * tests place tokens by count, then ask where they stand, what a landing captures, which tokens a
 * throw can move, and what the online game does after a throw.
 */
#include "games/ludo/Layout.h"
#include "games/ludo/OnlineRules.h"
#include "support/Testing.h"

using namespace ludo;
using namespace testing;

namespace {

Token named(const char *name)
{
    return tokenNamed(name).value();
}

Board boardWith(std::initializer_list<std::pair<const char *, int>> counts)
{
    Board board;
    for (const auto &[name, count] : counts)
        board.put(named(name), count);
    return board;
}

TEST(LudoBoard, PathsAreUnbrokenAndMeetWhereTheRulesSay)
{
    for (const Colour colour : colours) {
        for (int count = 1; count <= 57; ++count) {
            // Count 1 has no square before it and is compared with itself. A diagonal step passes
            // too, as each axis is judged alone.
            const QPointF step = pathPoint(colour, count) - pathPoint(colour, std::max(count - 1, 1));
            EXPECT_LE(std::max(std::abs(step.x()), std::abs(step.y())), 1) << colour << ' ' << count;
            for (int blue = 1; blue <= 57; ++blue) {
                // Two counts must share a point exactly when they share a square, or tokens could
                // be captured by others drawn elsewhere.
                EXPECT_EQ(pathPoint(colour, count) == pathPoint(Blue, blue),
                          squareAt(colour, count) == squareAt(Blue, blue));
            }
        }
    }
    QList<int> safe;
    for (int count = 1; count <= 57; ++count) {
        if (isSafe(count))
            safe.append(count);
    }
    EXPECT_THAT(safe, ElementsAre(1, 9, 14, 22, 27, 35, 40, 48, 57));
}

TEST(LudoBoard, ALandingCapturesOnlyTheFirstStrangerOnAPlainSquare)
{
    // Blue's 15 is red's 2, and blue's 22 is red's 9.
    Board board = boardWith({{"Red2", 2}, {"Red1", 2}, {"Red3", 9}, {"Blue4", 5}, {"Green1", 53}});
    // Red2 was put on the square before Red1 and is the one sent home; Red1 stays and shares the
    // square with Blue1.
    EXPECT_EQ(board.land(named("Blue1"), 15), named("Red2"));
    EXPECT_EQ(board.count(named("Red2")), 0);
    EXPECT_THAT(board.tokensOn(Blue, 15), ElementsAre(named("Red1"), named("Blue1")));
    EXPECT_EQ(board.outCount(Red), 2);

    // None of these captures: 22 is a safe square, 5 holds blue's own token, and green's 53 is not
    // the same square as blue's.
    for (const int count : {22, 5, 53})
        EXPECT_EQ(board.land(named("Blue2"), count), std::nullopt) << count;
}

TEST(LudoBoard, TheYardNeedsASixAndTheCentreTheExactValue)
{
    Board board = boardWith({{"Blue1", 54}});
    // 54 + 5 = 59 overshoots 57, while 54 + 3 lands on it exactly. The three tokens in the yard
    // wait for a 6, which brings them to 1 and not to 6.
    EXPECT_THAT(board.movable(Blue, 5), IsEmpty());
    EXPECT_THAT(board.movable(Blue, 3), ElementsAre(named("Blue1")));
    EXPECT_EQ(board.target(named("Blue2"), 6), 1);

    board.land(named("Blue1"), 57);
    EXPECT_EQ(board.completeCount(Blue), 1);
    EXPECT_EQ(board.outCount(Blue), 0);
}

TEST(LudoBoard, TokensThatShareASquareSpreadInWholeSteps)
{
    EXPECT_EQ(spread(0, 1).shift, 0);
    EXPECT_LT(spread(0, 2).shift, 0);
    EXPECT_EQ(spread(1, 2).shift, 0);
    EXPECT_EQ(spread(0, 3).shift, -spread(2, 3).shift);
}

TEST(LudoOnlineRules, AThrowPassesOnlyWhenAllAreBlockedOrNoneIsOut)
{
    const Board late = boardWith({{"Red1", 57}, {"Red2", 55}, {"Red3", 56}, {"Red4", 57}, {"Blue1", 57}});
    // With a 3, red's 55 and 56 would pass 57, so nothing can move. With a 2, Red2 gets home. Blue
    // has one token home and none out, hence the pause.
    EXPECT_EQ(afterThrow(late, Red, 3), AfterThrow::PassAtOnce);
    EXPECT_EQ(afterThrow(late, Red, 2), AfterThrow::Choose);
    EXPECT_EQ(afterThrow(late, Blue, 3), AfterThrow::PassAfterPause);
    EXPECT_EQ(afterThrow(late, Blue, 6), AfterThrow::Choose);

    const Board stuck = boardWith({{"Blue1", 57}, {"Blue2", 55}});
    EXPECT_EQ(afterThrow(stuck, Blue, 4), AfterThrow::Choose);
    // 55 + 4 is too far, yet Blue2 is offered, because it is the token that is out.
    EXPECT_THAT(choices(stuck, Blue, 4), ElementsAre(named("Blue2")));
    EXPECT_THAT(choices(stuck, Blue, 6), ElementsAre(named("Blue3"), named("Blue4")));
}

} // namespace
