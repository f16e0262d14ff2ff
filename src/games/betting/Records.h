#pragma once

#include "platform/Json.h"

namespace betting {

struct BotUser {
    QString name;
    QString coin;
    QString avatar;

    static BotUser read(const Json &json);
};

// The payload of a status event. The round is the first entry of its `game_data`.
struct Status {
    QString id;
    QString status;
    QString winning;
    QStringList cards;       // lower case, in dealing order
    QStringList lastWinning; // the `winning` of each past round
    QList<BotUser> bots;

    // For the members that only one game has.
    Json payload;
    Json round;

    bool isOpen() const { return status == "0"; }
    bool isClosed() const { return status == "1"; }

    static Status read(const Json &json);
};

// The reply to a bet.
struct JsonResponse {
    int code = 0;
    QString message;
    QString wallet;

    static JsonResponse read(const Json &json);
};

struct BetResult {
    int code = 0;
    double winAmount = 0;
    double diffAmount = 0;

    static BetResult read(const Json &json);
};

} // namespace betting
