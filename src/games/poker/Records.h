#pragma once

#include "games/table/Records.h"

namespace poker {

// A player of the hand: a row of `game_users` or `cards`.
struct PokerGameDataGameUser {
    QString userId;
    QString totalAmount;
    QStringList cards; // two, or none while they are secret
    bool packed = false;

    static PokerGameDataGameUser read(const Json &json);
};

struct PokerGameData {
    QString activeGameId;
    QList<table::TableUser> tableUsers; // the occupied seats only
    QList<PokerGameDataGameUser> gameUsers;
    QString chaal;
    QStringList middleCards; // in the order of the deal
    QString gameAmount;
    QStringList cards;
    int check = 0;
    int gameStatus = 0;
    QString tableAmount;
    QString winnerUserId;

    // Null for somebody who is not in the hand.
    const PokerGameDataGameUser *player(const QString &userId) const;
    // Twice the pot. Nothing if the pot is no number.
    std::optional<double> fixedRaise() const;
    // From once, at 0, to twice, at 100, what the hand's first player has put in.
    std::optional<double> sliderRaise(double slider) const;

    static PokerGameData read(const Json &json);
};

} // namespace poker
