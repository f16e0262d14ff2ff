/*
 * Holds the players and their money. A wallet is not stored by itself: it is the balance of the
 * last movement in the statement, and credit() and debit() both go through book() to add one.
 * Amounts are rounded to two decimals on the way, so that errors of binary fractions do not pile
 * up.
 */
#include "core/Accounts.h"

#include <QLocale>

#include <cmath>

namespace practice {

namespace {

double toPaise(double amount)
{
    return std::round(amount * 100) / 100;
}

} // namespace

QString money(double amount)
{
    return QString::number(toPaise(amount), 'f', QLocale::FloatingPointShortest);
}

Accounts::Accounts(Clock &clock, Random &random) : m_clock(clock), m_random(random)
{
    // Has to be the first player added, because practicePlayer() returns the front one.
    add("Practice Player", practiceMobile, practicePassword, 10000);
}

Player &Accounts::add(const QString &name, const QString &mobile, const QString &password,
                      double openingBalance)
{
    QString token;
    // 32 hexadecimal digits, one for each draw from 0 to 15.
    while (token.size() < 32)
        token += QString::number(m_random.range(0, 16), 16);

    // Counted before the player is added: the first is 1042, the next 1043. Ids stay unique
    // because players are not removed.
    const QString id = QString::number(1042 + m_players.size());
    Player &player = m_players.emplace_back(Player{id, name, mobile, password, token, "avatar1.png"});
    credit(player, openingBalance, "Opening balance");
    return player;
}

Player *Accounts::byId(const QString &id)
{
    const auto found = std::ranges::find(m_players, id, &Player::id);
    return found == m_players.end() ? nullptr : &*found;
}

Player *Accounts::byMobile(const QString &mobile)
{
    const auto found = std::ranges::find(m_players, mobile, &Player::mobile);
    return found == m_players.end() ? nullptr : &*found;
}

Player *Accounts::authenticate(const QString &id, const QString &token)
{
    Player *player = byId(id);
    return player && player->token == token ? player : nullptr;
}

void Accounts::credit(Player &player, double amount, const QString &source, const QString &reference)
{
    // An amount of 0 or less leaves no movement, so a player who opens with 0 has an empty
    // statement.
    if (amount > 0)
        book(player, amount, source, reference);
}

bool Accounts::debit(Player &player, double amount, const QString &source, const QString &reference)
{
    // Worded as a negation so that NaN is refused as well. The amount is rounded first, as book()
    // will do: 10.004 is covered by a wallet of 10.
    if (!(amount > 0 && toPaise(amount) <= player.wallet()))
        return false;
    book(player, -amount, source, reference);
    return true;
}

void Accounts::book(Player &player, double amount, const QString &source, const QString &reference)
{
    const double moved = toPaise(amount);
    player.statement.append({source, reference, moved, toPaise(player.wallet() + moved), m_clock.wallTime()});
}

} // namespace practice
