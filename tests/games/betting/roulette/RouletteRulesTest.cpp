/*
 * Checks the roulette rules without a table or a network: the list of bet areas, the pool that
 * books and settles bets, the chips of a stack, the wheel's angles and the ball's path. An area's
 * place in betSpaces() is its code, and the pool and the server's payouts both use that code. The
 * pool starts with a balance of 1000, takes bets, settles them on a number and must be reopened
 * before the next round. The ball is stepped together with a turning wheel and has to end in the
 * pocket it was told to find.
 */
#include "betting/Roulette.h"
#include "games/betting/roulette/BetPool.h"
#include "games/betting/roulette/BetSpace.h"
#include "games/betting/roulette/Wheel.h"
#include "support/Testing.h"

#include <QRegularExpression>

namespace roulette {
namespace {

using testing::ElementsAre;
using Wins = QMap<int, double>;

TEST(BetSpaces, HaveTheServersNamesAndCodes)
{
    const QString named =
        "1st 12,2nd 12,3rd 12,1to18,19to36,even,odd,red,black,2to1row1,2to1row2,2to1row3,"
        "1and2,2and3,4and5,5and6,7and8,8and9,10and11,11and12,13and14,14and15,16and17,17and18,19and20,20and21,"
        "22and23,23and24,25and26,26and27,28and29,29and30,31and32,32and33,34and35,35and36,0and1,0and2,0and3,"
        "1and4,2and5,3and6,4and7,5and8,6and9,7and10,8and11,9and12,10and13,11and14,12and15,13and16,14and17,"
        "15and18,16and19,17and20,18and21,19and22,20and23,21and24,22and25,23and26,24and27,25and28,26and29,"
        "27and30,28and31,29and32,30and33,31and34,32and35,33and36,01and2,02and3,"
        "124n5,235n6,457n8,568n9,7810n11,8911n12,10to14,11to15,13to17,14to18,16to20,17to21,19to23,20to24,"
        "22to26,23to27,25to29,26to30,28to32,29to33,31to35,32to36";
    QStringList names;
    for (const BetSpace &space : betSpaces())
        names.append(space.name);
    ASSERT_EQ(names.size(), 133);
    // The first 37 names are left out here, so the text starts at code 37, "1st 12"; code 44 is
    // red and code 60 is "17and18". Moving a name would shift the codes behind it.
    EXPECT_EQ(names.sliced(37).join(','), named);
}

TEST(BetSpaces, CoverTheNumbersThatTheirNamesSay)
{
    const auto run = [](int first, int step, int count) {
        QList<int> numbers;
        while (numbers.size() < count)
            numbers.append(first + step * int(numbers.size()));
        return numbers;
    };
    // Areas whose name does not spell out their numbers. "01and2" belongs here because it would
    // otherwise be read as 1 and 2, without the 0, and "1to18" because the "to" rule below yields
    // four corners.
    const QMap<QString, QList<int>> irregular{
        {"1st 12", run(1, 1, 12)},
        {"2nd 12", run(13, 1, 12)},
        {"3rd 12", run(25, 1, 12)},
        {"1to18", run(1, 1, 18)},
        {"19to36", run(19, 1, 18)},
        {"even", run(2, 2, 18)},
        {"odd", run(1, 2, 18)},
        {"2to1row1", run(1, 3, 12)},
        {"2to1row2", run(2, 3, 12)},
        {"2to1row3", run(3, 3, 12)},
        {"01and2", {0, 1, 2}},
        {"02and3", {0, 2, 3}},
        {"124n5", {1, 2, 4, 5}},
        {"235n6", {2, 3, 5, 6}},
        {"457n8", {4, 5, 7, 8}},
        {"568n9", {5, 6, 8, 9}},
        {"7810n11", {7, 8, 10, 11}},
        {"8911n12", {8, 9, 11, 12}},
        {"red", {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}},
        {"black", {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}},
    };
    for (const BetSpace &space : betSpaces()) {
        const QStringList words = space.name.split(QRegularExpression("and|to"));
        const int first = words.first().toInt();
        const int last = words.last().toInt();
        // A lone number covers itself and "1and2" covers both its ends. A "to" name is a corner
        // given by its lowest and highest number: "10to14" covers 10, 11, 13 and 14.
        const QList<int> regular = words.size() == 1           ? QList{first}
                                   : space.name.contains("to") ? QList{first, first + 1, last - 1, last}
                                                               : QList{first, last};
        EXPECT_EQ(space.winningNumbers, irregular.value(space.name, regular)) << qPrintable(space.name);
    }
}

TEST(BetPool, SettlesEveryAreaAsThePracticeServerPaysIt)
{
    for (int number = 0; number <= 36; ++number) {
        BetPool pool;
        // One unit on each area lets a single settlement be compared with the server's whole
        // payout list. Losing areas must be absent from the wins, since the maps are compared
        // entry by entry.
        for (int code = 0; code < 133; ++code)
            pool.add({code, 1});
        QHash<QString, double> wins;
        for (const auto &[code, win] : pool.settle(number, 36).toStdMap())
            wins[QString::number(code)] = win;
        EXPECT_EQ(wins, practice::roulettePays(number)) << number;
    }
}

TEST(BetPool, PaysByTheCountOfNumbersAndTakesOneBetAnArea)
{
    BetPool pool;
    // The second bet on 17 is refused, so its 5000 never counts. The 1000 on area 1 is booked and
    // then undone, which leaves 10 + 50 + 100 = 160.
    for (const auto &[code, value] : {std::pair(17, 10.0), {17, 5000}, {60, 50}, {42, 100}, {1, 1000}})
        pool.add({code, value});
    pool.undo();
    // Undo gives the stake back but not the area: it takes a new bet only after reopen().
    EXPECT_FALSE(pool.add({1, 10}));
    EXPECT_EQ(pool.totalBet(), 160);
    // Settled on a copy, so that the pool itself is still unsettled for the next line. A straight
    // bet pays 10 * 37 = 370, while a pair shares 37 as 18 and pays 50 * 18 = 900. Area 42, even,
    // loses.
    EXPECT_EQ(BetPool(pool).settle(17, 37), (Wins{{17, 370}, {60, 900}}));
    EXPECT_EQ(pool.settle(17, 36), (Wins{{17, 360}, {60, 900}}));
    // 1000 - 160 staked + 360 + 900 won.
    EXPECT_EQ(pool.balance(), 2100);
    pool.reopen();
    EXPECT_TRUE(pool.add({1, 10}));
}

TEST(BetPool, RepeatsOnlyWithinTheLimitsAndTheBalance)
{
    BetPool pool;
    pool.add({1, 900});
    pool.settle(0, 36);
    // The lost 900 leaves 100. A bet of 5000 is reported as over the limit rather than as too
    // dear; 900 is within the limit but beyond the balance, and 100 uses up the rest.
    EXPECT_EQ(pool.repeat({2, 5000}), BetPool::Repeat::OverLimit);
    EXPECT_EQ(pool.repeat({2, 900}), BetPool::Repeat::Dropped);
    EXPECT_EQ(pool.repeat({2, 100}), BetPool::Repeat::Booked);
    EXPECT_EQ(pool.balance(), 0);
}

TEST(Stacks, ShowOneChipOrAGhostOfTheWholeValue)
{
    EXPECT_EQ(chipFor(50), 50);
    // A value that is no chip of its own shows the 10 chip.
    EXPECT_EQ(chipFor(75), 10);
    EXPECT_THAT(*ghostStack(1170), ElementsAre(1000, 100, 50, 10, 10));
    // After one 10 chip 5 is left, which no chip can make, so there is no stack at all.
    EXPECT_FALSE(ghostStack(15));
}

TEST(Wheel, HasItsMarkersAtWholeDegrees)
{
    EXPECT_EQ(Wheel::european().markerAngle(0), 180);
    EXPECT_EQ(Wheel::european().markerAngle(32), 189);
    // Angles are cut to whole degrees and not wrapped at 360: 26 is the last of 37 pockets, at 180
    // + 36 * 360 / 37 = 530.27.
    EXPECT_EQ(Wheel::european().markerAngle(26), 530);
    EXPECT_EQ(Wheel::american().markerAngle(doubleZero), 0);
    EXPECT_EQ(Wheel::american().markerAngle(1), 350);
}

TEST(Ball, RestsInThePocketOfEveryNumberFromEveryAngleBeforeTheResultIsAsked)
{
    // Taken by value because each spin turns the wheel's angle.
    for (Wheel wheel : {Wheel::european(), Wheel::american()}) {
        for (const int number : wheel.numbers) {
            for (double start = 0; start < 360; start += 7.3) {
                wheel.angle = start;
                BallManager ball;
                ball.startSpin();
                for (int step = 0; step < 16 * 50; ++step) {
                    if (step == 5 * 50)
                        ball.findNumber(number);
                    // The wheel moves before the ball in each step, so the ball is always placed
                    // against the wheel's current angle.
                    wheel.angle += Wheel::speed;
                    ball.step(wheel);
                }
                // The ball's place relative to the wheel, in turns. Taking the floor away makes a
                // negative value a fraction from 0 to 1, and the modulo below brings a fraction
                // that rounds up to a full turn back to pocket 0.
                const double turns = (ball.angle() - wheel.angle - wheel.firstPocket) / 360;
                const auto pocket = qRound((turns - std::floor(turns)) * wheel.numbers.size());
                ASSERT_EQ(ball.state(), BallManager::State::Resting) << number << " from " << start;
                ASSERT_EQ(wheel.numbers[pocket % wheel.numbers.size()], number) << start;
            }
        }
    }
}

} // namespace
} // namespace roulette
