#pragma once

#include "core/Server.h"

namespace practice {

// Sign-up, the forgotten password, winner notices, game switches and the welcome bonus.
class Lobby
{
public:
    explicit Lobby(Server &server);

private:
    struct Otp {
        int id = 0;
        QString digits;
    };

    struct Bonus {
        int days = 0;
        QDate lastDay;
    };

    QJsonObject sendOtp(const QString &mobile);
    QJsonObject registerPlayer(const Json &form);
    QJsonObject resetPassword(const QString &mobile);
    QJsonObject bonusOf(const Player &player) const;
    QJsonObject collectBonus(Player &player);

    Server &m_server;
    QHash<QString, Otp> m_otps;      // by mobile number
    QHash<QString, Bonus> m_bonuses; // by player id
    int m_lastOtpId = 0;
};

} // namespace practice
