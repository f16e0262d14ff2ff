#pragma once

#include "core/Server.h"

namespace practice {

// The crash game. A flight reaches a multiplier m in 97 of every 100 m rounds, and all climb at one rate, so
// that the climb gives nothing away.
class Aviator : public Scope
{
public:
    explicit Aviator(Server &server);

private:
    struct Bet {
        enum class State { Open, Cancelled, Over };

        int id = 0;
        int round = 0;
        QString playerId; // empty for a bot
        QString name;
        int amount = 0;
        double won = 0;
        State state = State::Open;
    };

    struct Flight {
        int round = 0;
        double crashesAt = 1;
        Seconds start{};
    };

    Routine run();
    Routine fly();
    Seconds timeToCrash() const;
    QJsonObject flightNews() const;
    void addBots(const Flight &flight, Random &random);

    QJsonObject placeBet(Player &player, const Json &form);
    QJsonObject cancelBet(Player &player, const Json &form);
    QJsonObject redeem(Player &player, const Json &form);
    QJsonObject history(const std::function<bool(const Bet &)> &wanted) const;
    Bet *openBet(const Player &player, const Json &form);

    Server &m_server;
    Channel &m_channel;
    Routine m_running;
    int m_nextRound = 1;
    int m_lastBetId = 0;
    std::optional<Flight> m_flight;
    QList<Bet> m_bets;
};

} // namespace practice
