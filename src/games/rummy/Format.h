#pragma once

#include "app/HandOffs.h"
#include "games/rummy/hand/HandRules.h"
#include "platform/Clock.h"

namespace rummy {

// Where the three tables differ, as far as values can say it.
struct Format {
    QString title;
    QString nsp;
    QString statusPath;
    TableChoice choice;
    int seats = 6;
    HandRules hand;

    Seconds turnOpensAfter = 0s;
    int secondsToNextGame = 14;
    bool forgetsEndedGameId = false;
    bool dropShownBetweenGames = true;
    bool dropShownAfterRivalDeclare = false;
    bool readsStartedGameId = true;
    bool staysWithoutSeat = false;
    bool drawsReplyOfTimeOut = true; // the rest of a status that says the player is no longer at the table
};

inline int seatsFor(const TableChoice &choice)
{
    return choice.noOfPlayers == "2" ? 2 : 6;
}

} // namespace rummy
