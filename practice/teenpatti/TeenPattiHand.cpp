/*
 * Plays one hand from the boot to its winner. Paid moves go through stake(), which checks the
 * turn, takes the charge and fills the pot; passTurn() then moves on or settles the hand. A side
 * show holds the turn at the asker until it is answered or one of the two packs. A move that is
 * not allowed returns false and changes nothing.
 */
#include "teenpatti/TeenPattiHand.h"

namespace practice {

TeenPattiHand::TeenPattiHand(const QStringList &ids, const QStringList &deck, double boot, double potLimit,
                             Charge charge)
    : m_charge(std::move(charge)), m_blindStake(boot), m_potLimit(potLimit)
{
    for (const QString &id : ids) {
        // The first holder gets cards 0 to 2, the second 3 to 5, so the deck needs three cards for
        // each id.
        m_holders.append({id, deck.sliced(3 * m_holders.size(), 3)});
        m_pot += m_charge(id, boot) ? boot : 0;
    }
}

bool TeenPattiHand::see(const QString &id)
{
    if (isOver() || !holder(id))
        return false;
    m_holders[indexOf(id)].seen = true;
    return true;
}

bool TeenPattiHand::chaal(const QString &id, bool doubled)
{
    const int factor = doubled ? 2 : 1;
    // The price is worked out before the blind stake moves: at a blind stake of 10, a seen player
    // who doubles pays 2 * 10 * 2 = 40, and the blind stake becomes 20.
    if (!stake(id, Action::Chaal, stakeOf(id) * factor))
        return false;
    m_blindStake *= factor;
    passTurn();
    return true;
}

bool TeenPattiHand::pack(const QString &id)
{
    if (isOver() || !holder(id) || holder(id)->packed)
        return false;
    const bool endsSideShow = isAsking() && (id == m_sideShow->from || id == m_sideShow->to);
    if (endsSideShow)
        m_sideShow.reset();
    m_holders[indexOf(id)].packed = true;
    m_lastMove = {id, Action::Pack};
    // A pack out of turn leaves the turn where it is, unless it ends a side show or leaves one
    // player, whom passTurn() makes the winner.
    if (id == turn() || endsSideShow || playersIn() == 1)
        passTurn();
    return true;
}

bool TeenPattiHand::show(const QString &id)
{
    if (playersIn() != 2 || !stake(id, Action::Show, stakeOf(id)))
        return false;
    const auto other = neighbour(1);
    // On equal cards the other player wins, as the one who paid for the show must be strictly
    // stronger.
    const bool wins = teenPattiStrength(m_holders[m_turn].cards) > teenPattiStrength(m_holders[other].cards);
    m_winners = {m_holders[wins ? m_turn : other].id};
    return true;
}

bool TeenPattiHand::askSideShow(const QString &id)
{
    if (playersIn() < 3 || !stake(id, Action::Chaal, stakeOf(id)))
        return false;
    // The turn is not passed here, so answerSideShow() finds the asker at m_turn.
    m_sideShow = {id, m_holders[neighbour(-1)].id};
    return true;
}

bool TeenPattiHand::answerSideShow(const QString &id, bool accepted)
{
    if (isOver() || !isAsking() || id != m_sideShow->to)
        return false;
    if (accepted) {
        Holder &from = m_holders[m_turn];
        Holder &to = m_holders[indexOf(id)];
        // On equal cards the asker is the one who packs.
        Holder &loser = teenPattiStrength(from.cards) > teenPattiStrength(to.cards) ? to : from;
        from.seen = to.seen = loser.packed = m_sideShow->compared = true;
        m_lastMove = {loser.id, Action::Pack};
    } else {
        m_sideShow.reset();
    }
    passTurn();
    return true;
}

void TeenPattiHand::timeOut()
{
    // The answer fails without effect when no side show is waiting, and then the player on turn
    // packs.
    if (!answerSideShow(awaited(), false))
        pack(turn());
}

const TeenPattiHand::Holder *TeenPattiHand::holder(const QString &id) const
{
    return indexOf(id) < m_holders.size() ? &m_holders[indexOf(id)] : nullptr;
}

double TeenPattiHand::stakeOf(const QString &id) const
{
    return holder(id) && holder(id)->seen ? 2 * m_blindStake : m_blindStake;
}

qsizetype TeenPattiHand::indexOf(const QString &id) const
{
    return std::ranges::find(m_holders, id, &Holder::id) - m_holders.begin();
}

qsizetype TeenPattiHand::neighbour(int step) const
{
    qsizetype index = m_turn;
    // Adding the size keeps the index from going negative: one step back from 0 among 3 holders is
    // (0 - 1 + 3) % 3 = 2. The loop ends only if somebody is still in.
    do
        index = (index + step + m_holders.size()) % m_holders.size();
    while (m_holders[index].packed);
    return index;
}

bool TeenPattiHand::stake(const QString &id, Action action, double amount)
{
    // The charge comes last because it takes the money, which must not happen for a move that is
    // refused anyway.
    if (id != turn() || isAsking() || !m_charge(id, amount))
        return false;
    m_pot += amount;
    m_lastMove = {id, action, amount};
    return true;
}

void TeenPattiHand::passTurn()
{
    m_turn = neighbour(1);
    if (playersIn() > 1 && m_pot < m_potLimit)
        return;
    // Reached when one player is left or the pot has hit its limit: at a limit of 100, a chaal of
    // 20 on a pot of 90 ends the hand. Packed cards do not compete, and among equals the earliest
    // in the order of play wins.
    const auto standing = [](const Holder &holder) {
        return holder.packed ? Strength() : teenPattiStrength(holder.cards);
    };
    m_winners = {std::ranges::max(m_holders, {}, standing).id};
}

} // namespace practice
