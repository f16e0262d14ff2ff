/*
 * Checks the poker evaluator from two sides: the tally of all five-card hands per rank, and single
 * hands of two to seven cards with their rank, label and value. Names that cannot be read must
 * yield no evaluation at all.
 */
#include "games/poker/EveryHand.h"
#include "support/Testing.h"

using namespace poker;

TEST(Evaluator, EveryFiveCardHandFallsIntoItsKnownClass)
{
    // The index is the rank's number, 1 for a royal flush to 10 for a high card, so entry 0 stays
    // 0. The rest add up to 2,598,960, the ways to take 5 cards out of 52.
    EXPECT_EQ(ranksOfEveryHand<5>(),
              (RankCounts{0, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540}));
}

TEST(Evaluator, RanksTheBestFiveAndSumsAll)
{
    // The value sums all cards given, not just the best five: 9 to king plus the spare ace is 55 +
    // 14 = 69. An ace counts 14 even in a run from ace to 5, and fewer than five cards give 0.
    const struct {
        const char *cards;
        int rule;
        const char *label;
        int value;
    } cases[] = {
        {"rpk blk", 9, "PAIR", 0},
        {"rpa rpk", 10, "HIGH CARD", 0},
        {"RS_10 RSJ rs_q rsk rsa", 1, "ROYAL FLUSH", 60},
        {"bp9 bp10 bpj bpq bpk rsa", 2, "STRAIGHT FLUSH", 69},
        {"bpa bp2 bp3 bp4 bp5 bpk bpq", 2, "STRAIGHT FLUSH", 53},
        {"rp9 bl9 rs9 bp9 rp4 bl4 rs4", 3, "FOUR OF A KIND", 48},
        {"rp9 bl9 rs9 rp4 bl4 rs4 bp2", 4, "FULL HOUSE", 41},
        {"rp2 rp7 rp9 rpj rpk bl3 bp4", 5, "FLUSH", 49},
        {"rp5 rp6 rp7 rp8 bl9 rpk", 5, "FLUSH", 48},
        {"rpa bl2 rs3 bp4 rp5", 6, "STRAIGHT", 28},
        {"rp5 bl6 rs7 bp7 rp8 bl9 rsk", 6, "STRAIGHT", 55},
        {"rp9 bl9 rs9 rp4 bl2 rsk bpj", 7, "THREE OF KIND", 57},
        {"rp9 bl9 rs4 rp4 bl2 rs2 bpj", 8, "TWO PAIR", 41},
        {"rpq blk rsa bp2 rp3", 10, "HIGH CARD", 44},
        {"xx2 xx7 xx9 xxj xxk", 5, "FLUSH", 42},
        {"aa2 bb3 cc4 dd5 ee6", 6, "STRAIGHT", 20},
    };
    for (const auto &[cards, rule, label, value] : cases) {
        SCOPED_TRACE(cards);
        const auto evaluation = evaluateCards(QString(cards).split(' '));
        ASSERT_TRUE(evaluation);
        EXPECT_EQ(static_cast<int>(evaluation->rank), rule);
        EXPECT_EQ(labelOf(evaluation->rank), label);
        EXPECT_EQ(evaluation->value, value);
    }
}

TEST(Evaluator, RefusesWhatNoDeckHolds)
{
    // The split keeps empty parts, so "rpk " also tests an empty name.
    for (const char *cards : {"rpk bl1", "rpk r", "rpk ", "rpk jkr1"})
        EXPECT_FALSE(evaluateCards(QString(cards).split(' '))) << cards;
}
