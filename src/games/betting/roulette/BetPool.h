#pragma once

#include <QList>
#include <QMap>

#include <optional>

namespace roulette {

// The chip that stands for a stack: the one of its value, or else the smallest.
int chipFor(double value);
// A value in chips, the largest first. Nothing for an impossible value, such as 15.
std::optional<QList<int>> ghostStack(int value);

// What a rebet may bring the round's stake to. A tap is not held to it: the server judges those.
struct LimitBetPlate {
    double min = 1;
    double max = 1000;
};

// The table's own tally of a visit. It moves no money: the bets that count are the server's.
class BetPool
{
public:
    struct BetFootprint {
        int code = 0;
        double value = 0;
        int tap = 0; // 0 for a repeated bet
    };

    enum class Repeat { Booked, OverLimit, Dropped };

    double balance() const { return m_balance; }
    double totalBet() const;
    const QList<BetFootprint> &bets() const { return m_footprints; }
    const QList<BetFootprint> &rebetList() const { return m_rebetList; }

    // An area takes one bet a round, even if that was undone.
    bool add(const BetFootprint &bet);
    Repeat repeat(BetFootprint bet);
    void undo();
    void clear();
    // For a bet that the server did not take. Its area is free again.
    std::optional<BetFootprint> takeBack(int tap);

    // Ends the round, and gives what each winning area is now worth.
    QMap<int, double> settle(int number, int payoutBase);
    void reopen() { m_taken.clear(); }

    LimitBetPlate limits;

private:
    void book(const BetFootprint &bet);

    double m_balance = 1000;
    QList<BetFootprint> m_footprints;
    QList<BetFootprint> m_rebetList;
    QList<int> m_taken;
};

} // namespace roulette
