#pragma once

#include "games/table/Records.h"

namespace rummy {

struct GameUser {
    QString userId;
    QString name;
    QString score;
    QString win;
    bool packed = false;

    static GameUser read(const Json &json);
};

// One player's result in one finished deal or round.
struct Pointss {
    QString userId;
    QString name;
    QString points;
    QString totalPoints;

    static Pointss read(const Json &json);
};

// The last card that somebody drew.
struct LastCard {
    QString userId;
    bool fromOpenPile = false;
    bool live = false;

    static LastCard read(const Json &json);
};

// A player's grouped hand at the end of a game.
struct GameUserCard {
    QList<QStringList> groups;

    static GameUserCard read(const Json &json);
};

// The status reply of all three tables.
struct CachetaGameData {
    QList<table::TableUser> tableUsers;
    QString bootValue;
    QString activeGameId;
    int gameStatus = table::GameStatus::Waiting;
    int round = 0;
    QList<GameUser> gameUsers;
    QString chaal;
    QString joker;
    QString pileTop;
    LastCard lastCard;
    bool declare = false;
    QString declareUserId;
    QString winnerUserId;
    QString tableWinnerId;
    QList<GameUserCard> gameUsersCards;
    QList<Pointss> points;

    static CachetaGameData read(const Json &json);
};

} // namespace rummy
