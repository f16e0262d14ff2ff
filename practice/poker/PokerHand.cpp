/*
 * Runs the betting of one hold'em hand from the blinds to the winners. The constructor cuts all
 * cards from the deck at once; later rounds merely uncover more of the middle. Each bet or pack in
 * turn leads to passTurn(), which finds the next player, opens the next round or has the winners
 * named. Money moves through stake() alone, which keeps m_highest in step with the stakes.
 */
#include "poker/PokerHand.h"

namespace practice {

// Players get pairs from the front of the deck, the middle is its last five cards. The turn starts
// after the blinds: seat 2 of three or more, but 2 % 2 = 0, the small blind, with two players.
PokerHand::PokerHand(const QStringList &ids, const QStringList &deck, double smallBlind, Charge charge)
    : m_middle(deck.last(5)), m_charge(std::move(charge)), m_turn(2 % ids.size())
{
    for (const QString &id : ids)
        m_holders.append({id, deck.sliced(2 * m_holders.size(), 2)});
    // Blinds leave `acted` false, so the big blind still gets a turn when everyone else has just
    // called.
    stake(m_holders[0], smallBlind);
    stake(m_holders[1], 2 * smallBlind);
}

bool PokerHand::bet(const QString &id, double raise)
{
    // The charge is tried last, once turn and amount are in order. If it fails, nothing has
    // changed and the turn stays.
    if (id != turn() || raise < 0 || !stake(m_holders[m_turn], toCall() + raise))
        return false;
    m_holders[m_turn].acted = true;
    passTurn();
    return true;
}

bool PokerHand::pack(const QString &id)
{
    // Packing is allowed out of turn; the turn then stays where it is.
    const auto holder = std::ranges::find(m_holders, id, &Holder::id);
    if (isOver() || holder == m_holders.end() || holder->packed)
        return false;
    holder->packed = true;
    if (std::ranges::count(m_holders, false, &Holder::packed) == 1)
        nameWinners();
    else if (id == turn())
        passTurn();
    return true;
}

const PokerHand::Holder *PokerHand::holder(const QString &id) const
{
    const auto found = std::ranges::find(m_holders, id, &Holder::id);
    return found == m_holders.end() ? nullptr : &*found;
}

double PokerHand::toCall() const
{
    return m_highest - m_holders[m_turn].staked;
}

double PokerHand::pot() const
{
    double pot = 0;
    for (const Holder &holder : m_holders)
        pot += holder.staked;
    return pot;
}

bool PokerHand::stake(Holder &holder, double amount)
{
    if (amount > 0 && !m_charge(holder.id, amount))
        return false;
    // Rounded to hundredths so that equal stakes compare equal: 0.1 + 0.2 becomes exactly 0.3, and
    // passTurn() and toCall() can rely on it.
    holder.staked = std::round((holder.staked + amount) * 100) / 100;
    m_highest = std::max(m_highest, holder.staked);
    return true;
}

void PokerHand::passTurn()
{
    const auto isDone = [this](const Holder &holder) {
        return holder.packed || (holder.acted && holder.staked == m_highest);
    };
    // A raise lifts m_highest, so players who acted before it are no longer done and get another
    // turn.
    if (std::ranges::all_of(m_holders, isDone)) {
        if (m_shown == m_middle.size())
            return nameWinners();
        // Uncovers 0, then 3, 4 and 5 cards.
        m_shown = std::max<qsizetype>(3, m_shown + 1);
        // From -1 the loop below starts its search at seat 0. It ends because pack() finishes the
        // hand once one player is left.
        m_turn = -1;
        for (Holder &holder : m_holders)
            holder.acted = false;
    }
    do
        m_turn = (m_turn + 1) % m_holders.size();
    while (m_holders[m_turn].packed);
}

void PokerHand::nameWinners()
{
    std::map<Strength, QStringList> standings;
    for (const Holder &holder : m_holders) {
        if (!holder.packed)
            standings[pokerStrength(holder.cards + m_middle)].append(holder.id);
    }
    // The map sorts by strength, so its last entry is the best hand, with all the players who tie
    // on it.
    m_winners = standings.rbegin()->second;
}

} // namespace practice
