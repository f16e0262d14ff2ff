#include "lobby/home/DailyRewards.h"

namespace lobby {

namespace {

struct WelcomeBonusRoot {
    int collectedDays = 0;
    QStringList coins;

    static WelcomeBonusRoot read(const Json &json)
    {
        WelcomeBonusRoot bonus{json.integer("collected_days")};
        for (const Json &day : json["welcome_bonus"].items())
            bonus.coins.append(day.text("coin"));
        return bonus;
    }
};

} // namespace

Routine DailyRewards::showDailyRewards()
{
    if (const auto reply = co_await post<WelcomeBonusRoot>("api/User/welcome_bonus", identity())) {
        m_coins = reply->coins;
        m_collectedDays = reply->collectedDays;
        m_shown = true;
    }
}

Routine DailyRewards::collectDailyRewards()
{
    if (const auto reply = co_await post<MessageReply>("api/User/collect_welcome_bonus", identity())) {
        toast(reply->message);
        if (reply->code == ReplyCode::Ok)
            emit paid();
    }
    close();
}

} // namespace lobby
