/*
 * Walks through all hands of a given size from a 52-card deck and counts them by rank, one level
 * of template recursion per card held.
 */
#pragma once

#include "games/poker/Evaluator.h"

#include <array>

// How many hands have each rank, by the rank's number.
using RankCounts = std::array<qint64, 11>;

template <std::size_t Size, std::size_t Held = 0>
void countRanks(RankCounts &counts, std::array<poker::Card, Size> &hand, int first = 0)
{
    if constexpr (Held == Size) {
        ++counts[static_cast<int>(poker::rankOf(hand))];
    } else {
        // Going on from the card after the last one held yields each combination once, in one
        // order.
        for (int card = first; card < 52; ++card) {
            // Card 51 becomes rank 14 of suit 3.
            hand[Held] = {static_cast<quint8>(card / 4 + 2), static_cast<quint8>(card % 4)};
            countRanks<Size, Held + 1>(counts, hand, card + 1);
        }
    }
}

template <std::size_t Size>
RankCounts ranksOfEveryHand()
{
    RankCounts counts{};
    std::array<poker::Card, Size> hand;
    countRanks(counts, hand);
    return counts;
}
