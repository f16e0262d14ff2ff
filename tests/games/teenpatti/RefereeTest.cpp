/*
 * Checks the practice referee for Teen Patti, first how it ranks hands and then how it charges and
 * settles one whole hand with three players.
 */
#include "support/Testing.h"
#include "teenpatti/TeenPattiHand.h"

using namespace practice;
using testing::ElementsAre;

namespace {

TEST(TeenPattiReferee, OrdersHands)
{
    // Comparing neighbours is enough, since the order is strict. The run A-2-3 ranks above J-Q-K
    // but below Q-K-A.
    const QStringList weakestFirst{"RP2 BL3 RS5", "RPK BLA RS2", "RP2 BL2 RSA", "RP3 BL3 RS2",
                                   "RP2 RP3 RP5", "RP2 BL3 RS4", "RPJ BLQ RSK", "RPA BL2 RS3",
                                   "RPQ BLK RSA", "RP2 RP3 RP4", "RP2 BL2 RS2"};
    for (qsizetype i = 1; i < weakestFirst.size(); ++i)
        EXPECT_LT(teenPattiStrength(weakestFirst[i - 1].split(' ')),
                  teenPattiStrength(weakestFirst[i].split(' ')))
            << i;
}

TEST(TeenPattiReferee, ChargesBlindAndSeenAndSettlesSideShowAndShow)
{
    QList<double> paid;
    TeenPattiHand hand({"A", "B", "C"}, QString("RP2 BL3 RS5 RPA BLA RSA RPK BLK RS2").split(' '), 10, 1000,
                       [&](const QString &, double amount) {
                           // Returning true accepts the charge. The amounts are kept in the order
                           // they are asked for, the three boots first.
                           paid.append(amount);
                           return true;
                       });
    EXPECT_FALSE(hand.chaal("B", false) || hand.show("A"));
    // The moves run from left to right and stop at the first refusal. A doubles the blind stake to
    // 20, B has seen and pays twice that, and C asks while blind for 20.
    EXPECT_TRUE(hand.chaal("A", true) && hand.see("B") && hand.chaal("B", false) && hand.askSideShow("C"));
    // While the request is open, C may not move and only B may answer it.
    EXPECT_FALSE(hand.chaal("C", false) || hand.answerSideShow("A", true));
    EXPECT_TRUE(hand.answerSideShow("B", true));
    // C's pair of kings loses to B's three aces, so accepting the side show packs C.
    EXPECT_TRUE(hand.holder("C")->packed);
    EXPECT_TRUE(hand.show("A"));
    EXPECT_THAT(paid, ElementsAre(10, 10, 10, 20, 40, 20, 20));
    EXPECT_THAT(hand.winners(), ElementsAre("B"));
    EXPECT_EQ(hand.pot(), 130);
}

} // namespace
