#pragma once

#include "platform/Json.h"
#include "support/TestNetwork.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class Controller;
class Rig;
struct SocketPacket;

namespace aviator {
class Aviator_Socket;
class BetPanel;
} // namespace aviator

namespace betting {
class Round;
}

namespace table {
class Seats;
class TableLink;
} // namespace table

// Watches a play through the wire and the view for what must hold however late, out of order or twice the
// server's messages come: one board or winner per game, one "start-game" per hand, the seats of the newest
// report on screen, no restart with fewer than two seated where a table waits for two, a dealt hand kept
// until its game ends, the player's own throw answered once, an accepted stake kept on its spot until its
// round closes, a reveal only in its own round's last second, one result asked per closed round, each crash
// game's round flown once and each bet that the server took settled once in its own round, and a wallet that
// adds up at the end. Each fault fails the test once.
class Watcher : public QObject
{
public:
    // `run` names the run in every failure, as in "GAMEHALL_TEST_LATENESS=7".
    Watcher(Rig &rig, QString run);

    void posted(const TestNetwork::Post &post);
    // `stateAt`: the moment of the server's state that the reply tells: when the request left, or before
    // where the server lags.
    void replied(const TestNetwork::Post &post, const HttpResponse &response, Seconds stateAt);
    void emitted(const TestNetwork::Emit &sent);
    void received(const SocketPacket &packet);
    void opened(Controller *controller);
    // Once the play is over: the wallet adds up.
    void finish();

private:
    // What a seat table has said and been sent, since it opened.
    struct Table {
        qint64 newestEnded = -1;   // game id of the newest end that a status reply told
        QSet<qint64> startedAfter; // the newest ended game at each "start-game"
        QSet<QString> boards;      // the games whose board or winner was shown
        QSet<QString> cardsAsked;
        qint64 newestRunning = -1; // game id of the newest game that a status reply told running
        qint64 newestAction = -1;  // log id, at Ludo
        qint64 ownThrow = -1;      // log id of the player's own throw, until it is moved or passed
        Seconds ownThrowShown{};   // when the client heard of it
        qint64 newestOwnThrow = -1;
        qint64 chaalFor = -1;    // the throw that the last "chaal" answered
        QSet<qint64> throwsUsed; // by a "chaal" that the server took

        QPointer<table::Seats> seats;
        QList<std::pair<Seconds, qsizetype>> seatedFrom; // how many each report seats, from when it was drawn
        bool waitsForTwo = false;                        // a restart waits while fewer than two are seated
        qsizetype seatedAtCountdown = 0;
    };

    // What a live game's rounds have said and been sent, since it opened.
    struct Rounds {
        QPointer<betting::Round> view;
        qint64 newest = -1;
        QSet<QString> closed;
        QSet<QString> resultsAsked;
        QString betRound;
        QHash<QString, int> accepted; // by spot, in `betRound`
        QSet<QString> watched;        // the spots whose stake is watched
        QSet<qint64> lastSecondShown; // the rounds whose timer read "1"
    };

    // What the crash game's flights and bets have been, since it opened.
    struct Flights {
        QPointer<aviator::Aviator_Socket> view;
        QString announced;   // the round of the newest "Game" event
        QString flying;      // the round that the client flies, or last flew
        QSet<QString> flown; // the rounds that the client has flown
        struct Bet {
            QString id;
            QString round;
            int amount = 0;
        };
        QList<Bet> taken;                   // accepted, and not yet shown on their panels
        QHash<aviator::BetPanel *, Bet> on; // the bet on each panel, from its acceptance to its end
        QHash<QString, QString> outcomes;   // the settled bets, by id
    };

    void watchFlights(aviator::Aviator_Socket *view);
    void tookOff();
    void panelChanged(aviator::BetPanel *panel);
    void betReplied(const TestNetwork::Post &post, const Json &reply);
    void settle(const QString &bet, const QString &outcome);
    void watchSeats(table::TableLink *link, table::Seats *seats);
    void seatsDrawn(const Json &status);
    void tableStatus(const QString &path, const Json &reply, Seconds stateAt);
    void revealed();
    void boardShown(const QString &gameId);
    void handChanged(int cards, const QString &gameId, bool boardShown);
    void liveStatus(const Json &status);
    void stakeChanged(const QString &spot);
    bool isSettled(const QString &round) const;
    void fault(const QString &message);

    Rig &m_rig;
    QString m_run;
    Table m_table;
    Rounds m_rounds;
    Flights m_flights;
    int m_handSize = 0;
    QSet<QString> m_faults;
};
