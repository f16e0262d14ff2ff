/*
 * Keeps a local tally of a roulette visit: the balance, the bets of the round and those of the
 * last one. A stake leaves the balance when it is booked and comes back through undo, clear or
 * takeBack; settle() credits wins and turns the bets into the rebet list. The taken areas are a
 * separate record, which stays closed after settle() until reopen().
 */
#include "games/betting/roulette/BetPool.h"

#include "games/betting/Game.h"
#include "games/betting/roulette/BetSpace.h"

namespace roulette {

using betting::chipValues;

int chipFor(double value)
{
    return std::ranges::count(chipValues, value) > 0 ? int(value) : chipValues.front();
}

std::optional<QList<int>> ghostStack(int value)
{
    QList<int> chips;
    for (auto chip = chipValues.rbegin(); chip != chipValues.rend(); ++chip) {
        // Takes the largest chip as often as it fits before trying the next. What is left after
        // the smallest chip makes the value impossible; zero gives an empty list instead.
        for (; value >= *chip; value -= *chip)
            chips.append(*chip);
    }
    return value > 0 ? std::nullopt : std::optional(chips);
}

double BetPool::totalBet() const
{
    double total = 0;
    for (const BetFootprint &bet : m_footprints)
        total += bet.value;
    return total;
}

bool BetPool::add(const BetFootprint &bet)
{
    // Checks the taken areas and not the bets, because undo() and clear() remove a bet but leave
    // its area taken. The balance is not checked here.
    if (bet.value <= 0 || m_taken.contains(bet.code))
        return false;
    m_taken.append(bet.code);
    book(bet);
    return true;
}

BetPool::Repeat BetPool::repeat(BetFootprint bet)
{
    // The limits apply to the round's total with this bet included: with 990 staked and a maximum
    // of 1000, a repeat of 20 is over the limit. They are tested before the balance, so a bet that
    // fails both reports OverLimit.
    if (const double total = totalBet() + bet.value; total > limits.max || total < limits.min)
        return Repeat::OverLimit;
    if (bet.value > m_balance)
        return Repeat::Dropped;
    // Clears the tap number copied from the old bet, so that a refusal of some tap cannot take
    // back this one.
    bet.tap = 0;
    book(bet);
    return Repeat::Booked;
}

void BetPool::book(const BetFootprint &bet)
{
    m_balance -= bet.value;
    m_footprints.append(bet);
}

void BetPool::undo()
{
    if (!m_footprints.isEmpty())
        m_balance += m_footprints.takeLast().value;
}

void BetPool::clear()
{
    // The refund has to come first, since the total is summed from the list emptied next.
    m_balance += totalBet();
    m_footprints.clear();
}

std::optional<BetPool::BetFootprint> BetPool::takeBack(int tap)
{
    const auto found = std::ranges::find(m_footprints, tap, &BetFootprint::tap);
    // A tap whose bet has already been undone, cleared or settled is not found, so its stake is
    // not refunded twice.
    if (found == m_footprints.end())
        return std::nullopt;
    const BetFootprint bet = m_footprints.takeAt(found - m_footprints.begin());
    m_balance += bet.value;
    m_taken.removeOne(bet.code);
    return bet;
}

QMap<int, double> BetPool::settle(int number, int payoutBase)
{
    QMap<int, double> wins;
    for (const BetFootprint &bet : m_footprints) {
        const QList<int> &numbers = betSpaces()[bet.code].winningNumbers;
        if (!numbers.contains(number))
            continue;
        // Fewer numbers pay more: with a base of 36, an area of 18 pays 2, so a stake of 10
        // credits 20. That includes the stake, which was deducted at booking. The check above
        // rules out an empty list and so a division by zero.
        const int payout = payoutBase / int(numbers.size());
        wins[bet.code] += bet.value * payout;
        m_balance += bet.value * payout;
    }
    // Moves the bets over and leaves the table empty in one step. A round without bets empties the
    // rebet list as well.
    m_rebetList = std::exchange(m_footprints, {});
    return wins;
}

} // namespace roulette
