#pragma once

#include <QStringList>

#include <functional>

namespace practice {

// One hand of a game that is played for a pot. A move returns false, changing nothing, if it is not allowed.
class PotHand
{
public:
    // Takes an amount from a player's wallet, if it is there.
    using Charge = std::function<bool(const QString &id, double amount)>;

    virtual ~PotHand() = default;

    // In or out of turn.
    virtual bool pack(const QString &id) = 0;
    // What becomes of a decision that was not made in time.
    virtual void timeOut() { pack(turn()); }

    // Empty once the hand is over.
    virtual QString turn() const = 0;
    // Whose decision the table waits for.
    virtual QString awaited() const { return turn(); }
    virtual double pot() const = 0;

    // Several if they split the pot.
    const QStringList &winners() const { return m_winners; }
    bool isOver() const { return !m_winners.isEmpty(); }

protected:
    QStringList m_winners;
};

} // namespace practice
