/*
 * Compares the practice server's referee with the client's evaluator on random deals, then plays
 * one hand through all betting rounds.
 */
#include "games/poker/Evaluator.h"
#include "poker/PokerHand.h"
#include "support/Testing.h"

using namespace practice;
using testing::ElementsAre;

namespace {

// The two are written apart, and in different ways.
TEST(PokerReferee, AgreesWithTheClientsEvaluator)
{
    Random random(7);
    for (int deal = 0; deal < 1500; ++deal) {
        // Deals take 5, 6 and 7 cards in turn.
        const QStringList cards = shuffledDeck(random).first(5 + deal % 3);
        const int rule = static_cast<int>(poker::evaluateCards(cards)->rank);
        // The referee counts upwards from 0 for a high card, so 10 minus its number is the
        // client's rule. It has no rank above a straight flush, hence a royal flush, 1, is raised
        // to 2.
        ASSERT_EQ(10 - pokerStrength(cards).front(), std::max(rule, 2)) << cards.join(' ').toStdString();
    }
}

TEST(PokerReferee, PlaysFourRoundsAndSplitsAPotBetweenEqualHands)
{
    // Each player holds one ace, and with A K Q 9 7 in the middle the low cards don't play, so all
    // hands are equal; C packs and drops out of the split.
    const QStringList deck = QString("RPA BL2 RSA BP3 BLA RP4 BPA RPK RSQ BL9 RS7").split(' ');
    PokerHand hand({"A", "B", "C"}, deck, 5, [](const QString &, double) { return true; });
    // Refused, as C has the first turn.
    EXPECT_FALSE(hand.bet("A", 0));
    EXPECT_TRUE(hand.bet("C", 0) && hand.bet("A", 0) && hand.bet("B", 20) && hand.pack("C"));
    EXPECT_EQ(hand.toCall(), 20);
    EXPECT_TRUE(hand.bet("A", 0));
    for (const int shown : {3, 4, 5}) {
        EXPECT_EQ(hand.middleCards().size(), shown);
        EXPECT_TRUE(hand.bet("A", 0) && hand.bet("B", 0));
    }
    EXPECT_THAT(hand.winners(), ElementsAre("A", "B"));
    EXPECT_EQ(hand.pot(), 70);
}

} // namespace
