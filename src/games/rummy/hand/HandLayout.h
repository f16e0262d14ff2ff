#pragma once

#include "games/rummy/hand/Card.h"

#include <QHash>

namespace rummy {

// Where the cards of a hand lie along their row, in canvas units from the row's left end.
struct HandLayout {
    static constexpr double rowWidth = 1150;
    static constexpr double cardWidth = 104;

    struct Span {
        double x = 0;
        double width = 0;
    };

    struct Slot : Span // the part of a card that the next one leaves uncovered
    {
        int order = 0;
    };

    explicit HandLayout(const QList<Cards> &hand);

    QHash<int, Slot> cards; // by id
    QList<Span> groups;
    Span newGroup;
};

} // namespace rummy
