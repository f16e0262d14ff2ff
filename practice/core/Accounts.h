#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QJsonObject>

#include <deque>

namespace practice {

// The account that every practice server starts with.
inline const QString practiceMobile = "9000000001";
inline const QString practicePassword = "practice";

// An amount as servers write it: "8450", "47.5".
QString money(double amount);

struct Player {
    struct Movement {
        QString source; // a game's name, "Deposit", ...
        QString reference;
        double amount = 0;
        double balance = 0;
        QDateTime time;
    };

    QString id;
    QString name;
    QString mobile;
    QString password;
    QString token;
    QString picture;

    // Further members of the profile's user row ("email", "upi", ...), and its two optional rows.
    QJsonObject details;
    QJsonObject kyc;
    QJsonObject bank;

    // Every change of the wallet, oldest first.
    QList<Movement> statement;
    double wallet() const { return statement.isEmpty() ? 0 : statement.last().balance; }
};

class Accounts
{
public:
    Accounts(Clock &clock, Random &random);

    // Players never move in memory.
    Player &add(const QString &name, const QString &mobile, const QString &password, double openingBalance);
    Player &practicePlayer() { return m_players.front(); }
    Player *byId(const QString &id);
    Player *byMobile(const QString &mobile);
    Player *authenticate(const QString &id, const QString &token);

    void credit(Player &player, double amount, const QString &source, const QString &reference = {});
    // False, moving nothing, unless the amount is above 0 and the wallet covers it.
    [[nodiscard]] bool debit(Player &player, double amount, const QString &source,
                             const QString &reference = {});

private:
    void book(Player &player, double amount, const QString &source, const QString &reference);

    Clock &m_clock;
    Random &m_random;
    std::deque<Player> m_players;
};

} // namespace practice
