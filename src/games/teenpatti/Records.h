#pragma once

#include "games/table/Records.h"

namespace teenpatti {

// A player of the hand: a row of `game_users`, `cards` or a side show's hands.
struct TPGameUser {
    QString userId;
    QStringList cards; // three, or none while they are secret
    bool packed = false;
    bool blind = false;

    static TPGameUser read(const Json &json);
};

struct TPGameLog {
    QString userId;
    bool isChaal = false;

    static TPGameLog read(const Json &json);
};

struct SlideShowItem {
    QString id;
    QString prevId; // the player who is asked
    QString name;   // of the player who asks

    static SlideShowItem read(const Json &json);
};

struct TPGameResponseData {
    int code = 0;
    QList<table::TableUser> tableUsers;
    table::TableDetail tableDetail;
    QString activeGameId;
    int gameStatus = 0;
    double tableAmount = 0;
    TPGameLog lastMove;
    QList<table::TableUser> allUsers;
    QList<TPGameUser> gameUsers;
    QString chaal;
    QString gameAmount;
    QStringList cards;
    QList<SlideShowItem> slideShow;
    TPGameUser slideShowFrom;
    TPGameUser slideShowTo;
    QString winnerUserId;

    // Null for somebody who is not in the hand.
    const TPGameUser *player(const QString &userId) const;
    // With more than two still in, a hand can only be compared with the neighbour's.
    bool allowsSideShow() const;

    static TPGameResponseData read(const Json &json);
};

} // namespace teenpatti
