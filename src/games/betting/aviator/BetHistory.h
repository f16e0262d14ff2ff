/*
 * Declares the controller that gives QML a title and a list of bets; the Whose value passed at
 * construction is const, so one instance serves one source for life.
 */
#pragma once

#include "app/Controller.h"

namespace aviator {

struct AviatorgamehistorGameData {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString bet MEMBER bet)
    Q_PROPERTY(QString winningAmount MEMBER winningAmount)
    Q_PROPERTY(bool won READ won)

public:
    QString name, bet, winningAmount;

    static AviatorgamehistorGameData read(const Json &json);
    // Derived from the amount and not stored: a winning amount that parses to 0 counts as lost, a
    // positive one as won.
    bool won() const { return parseNumber(winningAmount) > 0; }
    bool operator==(const AviatorgamehistorGameData &) const = default;
};

// A list of past bets: everybody's, or the player's own.
class BetHistory : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, title)
    SHOWN_LIST(aviator::AviatorgamehistorGameData, bets)

public:
    enum class Whose { All, Mine };

    BetHistory(Controller *owner, Whose whose);

    Q_INVOKABLE void refresh() { fetch(); }

private:
    Routine fetch();
    QString name() const { return m_whose == Whose::All ? "All Bets " : "My Bets "; }

    const Whose m_whose;
};

} // namespace aviator
