/*
 * Answers the requests around sign-up and the first screens, and keeps two tables in memory:
 * one-time passwords by mobile number and bonus progress by player id. A sign-up takes two calls
 * in order, since registerPlayer accepts only the id and digits that sendOtp stored. Passwords go
 * to the server's console instead of into the reply. The bonus pair shares one Bonus record, which
 * bonusOf reads and collectBonus advances.
 */
#include "Lobby.h"

#include "core/Profiles.h"

namespace practice {

namespace {

constexpr double openingBalance = 10000;
// The position is the number of bonuses already collected, so the length of this array also sets
// how many there are.
constexpr std::array bonusCoins{50, 100, 150, 250, 400, 1000};

QJsonObject winners()
{
    QJsonArray list;
    for (const int coin : {2500, 840, 12400, 5200, 960, 31000, 1800, 7600, 450, 19500, 3300}) {
        const StandIn winner = standIn(int(list.size()));
        list.append(QJsonObject{
            {"id", winner.id}, {"name", winner.name}, {"coin", money(coin)}, {"avatar", winner.picture}});
    }
    return success({{"List", list}});
}

QJsonObject gameSwitches()
{
    QJsonObject switches;
    for (const char *game : {"teen_patti",      "dragon_tiger",     "andar_bahar",
                             "point_rummy",     "pool_rummy",       "deal_rummy",
                             "seven_up_down",   "car_roulette",     "jackpot_teen_patti",
                             "animal_roulette", "color_prediction", "color_prediction_vertical",
                             "poker",           "head_tails",       "red_vs_black",
                             "ludo_local",      "ludo_online",      "bacarate",
                             "jhandi_munda",    "roulette",         "Aviator"})
        switches.insert(game, "1");
    return success({{"game_setting", switches}});
}

} // namespace

Lobby::Lobby(Server &server) : m_server(server)
{
    // These handlers capture this, so the Lobby must live as long as the server can call them.
    // Sign-up and password recovery use post, as the caller has no player to name yet.
    server.post("api/User/send_otp", [this](const Json &form) { return sendOtp(form.text("mobile")); });
    server.post("api/User/register", [this](const Json &form) { return registerPlayer(form); });
    server.post("api/User/forgot_password",
                [this](const Json &form) { return resetPassword(form.text("mobile")); });
    server.post("api/user/game_on_off", [](const Json &) { return gameSwitches(); });
    server.postForPlayer("api/User/randomBoatUsers", [](Player &, const Json &) { return winners(); });
    server.postForPlayer("api/User/welcome_bonus",
                         [this](Player &player, const Json &) { return bonusOf(player); });
    server.postForPlayer("api/User/collect_welcome_bonus",
                         [this](Player &player, const Json &) { return collectBonus(player); });
}

QJsonObject Lobby::sendOtp(const QString &mobile)
{
    // A number with an account is turned away before any password is made, so registerPlayer finds
    // no entry for it.
    if (m_server.accounts.byMobile(mobile))
        return refusal("This number has an account already");
    const Otp otp{++m_lastOtpId, QString::number(m_server.random.range(1000, 10000))};
    // Insert replaces an earlier entry for the same number, so only the latest password and its id
    // are accepted.
    m_otps.insert(mobile, otp);
    m_server.console("One-time password for " + mobile + ": " + otp.digits);
    return success({{"otp_id", otp.id}});
}

QJsonObject Lobby::registerPlayer(const Json &form)
{
    const QString mobile = form.text("mobile");
    const auto otp = m_otps.constFind(mobile);
    // The end test must come first, because the other two read through the iterator. The id has to
    // match as well as the digits.
    if (otp == m_otps.cend() || otp->id != form.integer("otp_id") || otp->digits != form.text("otp"))
        return refusal("Wrong one-time password");
    if (form.text("name").isEmpty() || form.text("password").isEmpty())
        return refusal("A name and a password are needed");

    // Erasing waits until every check has passed. A missing name therefore leaves the one-time
    // password usable for another try, while a finished sign-up uses it up.
    m_otps.erase(otp);
    const Player &player =
        m_server.accounts.add(form.text("name"), mobile, form.text("password"), openingBalance);
    return success({{"user_id", player.id}, {"token", player.token}});
}

QJsonObject Lobby::resetPassword(const QString &mobile)
{
    Player *player = m_server.accounts.byMobile(mobile);
    if (!player)
        return refusal("No account has this number");
    player->password = QString::number(m_server.random.range(100000, 1000000));
    m_server.console("New password for " + mobile + ": " + player->password);
    return answer(200, "Your new password is on the practice server's console");
}

QJsonObject Lobby::bonusOf(const Player &player) const
{
    QJsonArray days;
    // The row count before the append gives the ids "1" to "6".
    for (const int coin : bonusCoins)
        days.append(QJsonObject{{"id", QString::number(days.size() + 1)}, {"coin", money(coin)}});
    // For a player who has collected nothing, value() gives a default Bonus with 0 days and adds
    // no entry to the table.
    return success({{"collected_days", m_bonuses.value(player.id).days}, {"welcome_bonus", days}});
}

QJsonObject Lobby::collectBonus(Player &player)
{
    // The first call creates an entry with 0 days and a null date. A null date differs from today,
    // so the first bonus is not held back.
    Bonus &bonus = m_bonuses[player.id];
    const QDate today = m_server.clock().wallTime().date();
    // This test also guards the lookup below, where at() would be out of range with six days
    // collected.
    if (bonus.days == std::ssize(bonusCoins))
        return refusal("You have collected every bonus");
    if (bonus.lastDay == today)
        return refusal("Today's bonus is already collected");

    // The old count selects the coins and is then raised: with 2 days collected the player gets
    // 150 and the count becomes 3. A skipped day costs nothing, as only a second collection on the
    // same date is refused.
    const int coin = bonusCoins.at(bonus.days++);
    bonus.lastDay = today;
    m_server.accounts.credit(player, coin, "Welcome bonus");
    return answer(200, "Bonus of " + money(coin) + " collected", {{"coin", money(coin)}});
}

} // namespace practice
