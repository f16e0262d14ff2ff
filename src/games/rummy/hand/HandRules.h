#pragma once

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

    QString drawBeforeFinishing;
    QString jokerCannotFinish;
    QString groupsNotValid; // only where a wrong declare is stopped
};

} // namespace rummy
