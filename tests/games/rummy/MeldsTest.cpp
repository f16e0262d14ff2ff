/*
 * Checks how groups of cards are classed as sequences and sets, how a whole hand qualifies for a
 * declare, and how groups are written as JSON. The rules passed along hold the wild rank and,
 * where given, the rank from which an ace counts high.
 */
#include "games/rummy/hand/Melds.h"
#include "Spelling.h"

using namespace rummy;

TEST(Melds, LabelsEachKindOfGroup)
{
    // The number in brackets is the points left in the group: 0 for a meld, else the sum with aces
    // and face cards at 10 and jokers and wild fives at 0. So K A 2 is 10 + 10 + 2 = 22, and three
    // fives are invalid yet cost nothing.
    const std::pair<const char *, const char *> fivesWild[] = {
        {"rp4 rp5 rp6", "Pure Sequence (0)"},      {"RP10 RP8_ RP9", "Pure Sequence (0)"},
        {"rpq rpk rpa", "Pure Sequence (0)"},      {"rpa rp2 rp3", "Pure Sequence (0)"},
        {"rp4 bl5 rp6", "Impure Sequence (0)"},    {"rp7 jkr1 rp8", "Impure Sequence (0)"},
        {"rp9 jkr1 jkr2", "Impure Sequence (0)"},  {"rpq jkr1 rpa", "Impure Sequence (0)"},
        {"jkr1 rpa rp2", "Impure Sequence (0)"},   {"rp9 bl9 bp9", "Pure Set (0)"},
        {"rp9 bl9 bp9 rs9", "Pure Set (0)"},       {"rp9 bl9 jkr1", "Impure Set (0)"},
        {"rp9 bl9 bp9 rs9 rp5", "Impure Set (0)"}, {"rp2 rp3", "Invalid (5)"},
        {"rpk rpa rp2", "Invalid (22)"},           {"rpa rp7 rp8", "Invalid (25)"},
        {"rp2 rp3 rp3 rp4", "Invalid (12)"},       {"rp2 bl3 rp4", "Invalid (9)"},
        {"rpa rp10 jkr1 jkr2", "Invalid (20)"},    {"rpj jkr1 rpa", "Invalid (20)"},
        {"rp9 bl9 jkr1 jkr2", "Invalid (18)"},     {"rp9 rp9 bl9", "Invalid (27)"},
        {"rp9 bl8 jkr1", "Invalid (17)"},          {"rp5 bl5 bp5", "Invalid (0)"},
    };
    for (const auto &[group, expected] : fivesWild) {
        // None of these groups may depend on the threshold, so both values must give the same
        // label.
        for (const int aceHighFrom : {7, 11})
            EXPECT_EQ(label(cardsOf(group), {5, aceHighFrom}), expected) << group;
    }
}

TEST(Melds, TheAceTurnsHighAtTheTablesOwnThresholdOnlyInRunsWithJokers)
{
    // Twos are wild, which makes four jokers. With a low ace they fill 2 to 5; at threshold 7 the
    // 7 turns the ace high, and 8 to king would need six.
    const Cards lowRun = cardsOf("rpa rp6 rp7 jkr1 jkr2 bl2 bp2");
    EXPECT_EQ(classify(lowRun, {2, 11}), Meld::ImpureSequence);
    EXPECT_EQ(classify(lowRun, {2, 7}), Meld::Invalid);

    // The three jokers fill jack to king below a high ace, but a low ace would need eight, from 2
    // to 9.
    const Cards highRun = cardsOf("rpa rp10 jkr1 jkr2 bl2");
    EXPECT_EQ(classify(highRun, {2, 11}), Meld::Invalid);
    EXPECT_EQ(classify(highRun, {2, 7}), Meld::ImpureSequence);

    // Without jokers the table's 11 makes no difference: an ace may begin a run up to 6, but not
    // one up to 7.
    EXPECT_EQ(classify(cardsOf("rpa rp2 rp3 rp4 rp5 rp6"), {9, 11}), Meld::PureSequence);
    EXPECT_EQ(classify(cardsOf("rpa rp2 rp3 rp4 rp5 rp6 rp7"), {9, 11}), Meld::Invalid);
}

TEST(Melds, ADeclareNeedsEveryCardMeldedAndTwoSequencesOfWhichOneIsPure)
{
    // The third hand has a set in place of its second sequence, the fourth has no pure sequence,
    // and the last leaves a king alone.
    const std::pair<const char *, bool> cases[] = {
        {"rp2 rp3 rp4 | bl6 bl7 bl8 | rp9 bl9 bp9 | rpk blk bpk rsk", true},
        {"rp2 rp3 rp4 | bl6 jkr1 bl8 | rp9 bl9 bp9 | rpk blk bpk rsk", true},
        {"rp2 rp3 rp4 | bl6 jkr1 rp6 | rp9 bl9 bp9 | rpk blk bpk rsk", false},
        {"rp2 jkr2 rp4 | bl6 jkr1 bl8 | rp9 bl9 bp9 | rpk blk bpk rsk", false},
        {"rp2 rp3 rp4 | bl6 bl7 bl8 | rp9 bl9 bp9 | rpk blk bpk | rsk", false},
    };
    for (const auto &[hand, valid] : cases)
        EXPECT_EQ(evaluate(groupsOf(hand), {5}).isValidDeclare(), valid) << hand;
}

TEST(Melds, GroupJsonCarriesCodesAndDealtNames)
{
    // The code is 5 for an impure sequence, 6 for an impure set and 0 for an invalid group. Names
    // keep the trailing underscore they were dealt with, as in BL9_.
    EXPECT_EQ(groupJson(groupsOf("rp4 bl5 rp6 | rp9 bl9_ jkr1 | bpa"), {5}),
              R"([{"card_group":"5","cards":["RP4","BL5","RP6"]},)"
              R"({"card_group":"6","cards":["RP9","BL9_","JKR1"]},{"card_group":"0","cards":["BPA"]}])");
    EXPECT_EQ(groupJson({}, {5}), "[]");
}
