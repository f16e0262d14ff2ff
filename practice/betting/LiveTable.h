#pragma once

#include "core/Server.h"

namespace practice {

// What chance decides for one round. It is drawn when the round opens, before any bet.
struct Outcome {
    QString winning;
    QStringList cards;
    QHash<QString, double> pays; // by spot code: what a stake of 1 brings back, stake included
    QJsonObject shown;           // further members of the round's row, sent from its start
    QJsonObject revealed;        // and those sent once it has closed
};

struct LiveGame {
    struct Spot {
        QString code;
        QString total; // the status member with the table's total, if there is one
    };

    QString name; // in the player's statement
    QString event;
    QString placeBet;
    QString getResult;
    QList<Spot> spots;
    std::function<Outcome(Random &)> draw;
    Seconds pause = 10s; // between the close and the next round: longer than the client's reveal
    int bettingSeconds = 15;
};

// Runs a live game's rounds for as long as somebody watches: `server.add<LiveTable>(LiveGame{...})`.
class LiveTable : public Scope
{
public:
    struct Bet {
        QString playerId;
        QString spot;
        double amount = 0;
        double payout = 0;
        QString time;
    };

    struct Round {
        QString id;
        Outcome outcome;
        QList<Bet> bets;
        bool closed = false;
        QString time;
    };

    LiveTable(Server &server, LiveGame game);

    // Newest first. The first one may still be open.
    const QList<Round> &rounds() const { return m_rounds; }
    QJsonObject status() const;

    // Adds a game's own members to every status.
    std::function<void(QJsonObject &status)> extendStatus;

private:
    Routine play();
    void openRound();
    void closeRound();
    void sendStatus();
    QJsonObject placeBet(Player &player, const Json &form);
    QJsonObject result(const Player &player, const Json &form) const;
    QJsonObject row(const Round &round) const;

    Server &m_server;
    const LiveGame m_game;
    Channel &m_channel;
    QList<Round> m_rounds;
    QHash<QString, double> m_totals;
    int m_nextId = 1001;
    int m_secondsLeft = 0;
    Routine m_playing;
};

} // namespace practice
