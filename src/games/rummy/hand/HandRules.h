#pragma once

#include "platform/Clock.h"

#include <QString>

namespace rummy {

// Where the tables' hands differ.
struct HandRules {
    enum class WrongDeclare {
        Sent,    // the server hears of it and sets the penalty
        Stopped, // the hand refuses it; a finish card that has already gone counts as a discard
    };

    int aceHighFrom = 7; // see MeldRules
    WrongDeclare wrongDeclare = WrongDeclare::Stopped;
    // When a turn runs out with a finish card on the desk, the card goes back to the hand, and the drawn
    // card leaves it this much later.
    Seconds drawnCardOutlivesFinishCard = 500ms;
    // Which time-outs that end a press leave its new-group target on the table, for the next press.
    enum class NewGroupAtTimeOut {
        Taken,
        LeftUnderDrawnCard, // only when the press held the drawn card, which the time-out takes away
        Left,
    };
    NewGroupAtTimeOut newGroupAtTimeOut = NewGroupAtTimeOut::LeftUnderDrawnCard;

    QString drawBeforeFinishing;
    QString jokerCannotFinish;
    QString groupsNotValid; // only where a wrong declare is stopped
};

} // namespace rummy
