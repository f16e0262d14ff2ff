#pragma once

#include "core/Server.h"

namespace practice {

// Plans, orders, deposits and withdrawals, in play money. Nobody is asked to pay: a deposit is credited on
// the player's word, a UPI order after a few seconds, a crypto order never.
class Cashier : public Scope
{
public:
    explicit Cashier(Server &server);

private:
    // A purchase or a withdrawal. Its id is its position, counted from 1.
    struct Transfer {
        Player *player = nullptr;
        double coins = 0;
        double price = 0;
        QString utr;
        QString date;
        bool done = false;
    };

    QJsonObject orderPlan(const char *linkKey, Player &player, const Json &form);
    QJsonObject orderStatus(Player &player, const Json &form) const;
    QJsonObject orderCrypto(Player &player, const Json &form);
    QJsonObject deposit(Player &player, const Json &form);
    QJsonObject withdraw(Player &player, const Json &form);
    QJsonObject withdrawalLog(const char *listKey, Player &player, const Json &) const;

    qsizetype addPurchase(Player &player, double coins, double price, const QString &utr = {});
    void creditPurchase(qsizetype id, const QString &source);
    static QJsonArray rowsOf(const QList<Transfer> &transfers, const Player *player, const char *dateKey);

    Server &m_server;
    QList<Transfer> m_purchases;
    QList<Transfer> m_withdrawals;
};

} // namespace practice
