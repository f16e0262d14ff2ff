#pragma once

#include "games/ludo/Board.h"
#include "games/table/Records.h"

namespace ludo {

struct LudoGameLog {
    QString id;
    QString gameId;
    QString userId;
    int action = 0;
    int step = 0;
    QString card;
    int stepNo = 0;

    bool isThrow() const { return action == 2 && step >= 1 && step <= six; }
    bool isMove() const { return action == 3; }
    bool operator==(const LudoGameLog &) const = default;
    static LudoGameLog read(const Json &json);
};

struct GotiCount {
    Token token = 0;
    int stepNo = 0;
};

// The status reply.
struct LudoMainResponseData {
    int code = 0;
    int gameStatus = table::GameStatus::Waiting;
    QList<table::TableUser> tableUsers;
    QList<table::TableUser> gameUsers;
    LudoGameLog lastAction;    // empty for an empty log
    QList<GotiCount> allSteps; // without the rows that name no token or no place
    QString chaal;
    QString winnerUserId;

    static LudoMainResponseData read(const Json &json);
};

} // namespace ludo
