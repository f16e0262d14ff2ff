/*
 * Lays the groups side by side, squeezing the overlapping cards until the row fits. Thirteen cards
 * in four groups have 9 overlaps and a fixed width of 458, so the step stays 58 and the width is
 * 980. Centring would start at 85, but the target's room of 90 makes it 80, and the target ends
 * exactly at 1150.
 */
#include "games/rummy/hand/HandLayout.h"

#include "games/rummy/hand/Hand.h"

namespace rummy {

namespace {

constexpr double widestStep = 58;
constexpr double groupGap = 14;
constexpr double newGroupWidth = 76;

} // namespace

HandLayout::HandLayout(const QList<Cards> &hand)
{
    double overlaps = 0;
    for (const Cards &group : hand)
        overlaps += static_cast<double>(group.size() - 1);

    const double room = rowWidth - (hand.size() < maxGroups ? groupGap + newGroupWidth : 0);
    const double fixedWidth = static_cast<double>(hand.size()) * (cardWidth + groupGap) - groupGap;
    // At least 1, since groups of single cards have no overlap to divide by.
    const double step = std::min(widestStep, (room - fixedWidth) / std::max(overlaps, 1.0));
    const double width = fixedWidth + overlaps * step;

    // Centred, unless that leaves no room for the new-group target.
    double x = std::min((rowWidth - width) / 2, room - width);
    for (const Cards &group : hand) {
        const double start = x;
        for (const Card &card : group) {
            const double uncovered = card.id == group.last().id ? cardWidth : step;
            cards.insert(card.id, {{x, uncovered}, static_cast<int>(cards.size())});
            x += uncovered;
        }
        groups.append({start, x - start});
        x += groupGap;
    }
    newGroup = {x, newGroupWidth};
}

} // namespace rummy
