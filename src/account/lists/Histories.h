#pragma once

#include "account/AccountScreen.h"
#include "account/lists/Listing.h"

namespace account {

// The pages "withdrawals", "winnings", "dragon" and "roulette". Each is fetched when it is chosen.
class Histories : public account::AccountScreen
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(account::Listing, withdrawals)
    SHOWN_PART(account::Listing, winnings)
    SHOWN_PART(account::Listing, dragon)
    SHOWN_PART(account::Listing, roulette)

public:
    explicit Histories(const Services &services, const QString &firstPage = "withdrawals");

protected:
    void enter(const QString &page) override;

private:
    Listing m_withdrawals;
    Listing m_winnings;
    Listing m_dragon;
    Listing m_roulette;
};

// Every movement of the wallet.
class StatementController : public account::AccountScreen
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(account::Listing, statement)

public:
    explicit StatementController(const Services &services);

private:
    void enter(const QString &) override { m_statement.load(); }

    Listing m_statement;
};

// What the player's referrals brought in, level by level.
class LevelWiseReferHistpry : public account::AccountScreen
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(account::Listing, levels)

public:
    explicit LevelWiseReferHistpry(const Services &services);

private:
    void enter(const QString &) override { m_levels.load(); }

    Listing m_levels;
};

} // namespace account
