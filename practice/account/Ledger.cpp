/*
 * Turns the list of movements on a player's wallet into the different histories that clients ask
 * for, without keeping any data of its own. A movement's sign tells stake from return, its source
 * names the game or service, and its reference holds the round or transfer id. Code elsewhere that
 * debits or credits a wallet therefore decides what shows up here.
 */
#include "account/Ledger.h"

namespace practice {

namespace {

QString dateOf(const Player::Movement &movement)
{
    return movement.time.toString("yyyy-MM-dd HH:mm:ss");
}

QJsonObject statement(Player &player, const Json &)
{
    QJsonArray rows;
    // Walks backwards to put the newest first, while the id remains the position from 1, so an
    // entry keeps its id as later ones are appended. The signed index lets an empty statement
    // start at -1 and skip the loop.
    for (qsizetype i = player.statement.size() - 1; i >= 0; --i) {
        const Player::Movement &movement = player.statement[i];
        rows.append(QJsonObject{{"id", QString::number(i + 1)},
                                {"source", movement.source},
                                {"source_id", movement.reference},
                                {"amount", money(movement.amount)},
                                {"current_wallet", money(movement.balance)},
                                {"added_date", dateOf(movement)}});
    }
    return success({{"statement", rows}});
}

QJsonObject winnings(Player &player, const Json &)
{
    QJsonArray rows;
    for (const Player::Movement &movement : player.statement) {
        // Only the sign is tested, so credits of any source are listed, deposits and bonuses
        // included. Prepending turns the oldest-first statement into newest-first rows.
        if (movement.amount > 0)
            rows.prepend(QJsonObject{{"coin", money(movement.amount)},
                                     {"type", movement.source},
                                     {"updated_date", dateOf(movement)}});
    }
    return success({{"AllPurchase", rows}});
}

// One row for each round of the game in which the player had a stake.
QJsonObject bets(const QString &game, Player &player, const Json &)
{
    struct Round {
        double staked = 0;
        double returned = 0;
        QString date;
    };
    // The descending order of the keys puts the highest round id at the top of the reply.
    std::map<qint64, Round, std::greater<>> rounds;
    for (const Player::Movement &movement : player.statement) {
        // A prefix is enough, so the short names bound in serveLedger also match longer sources
        // that begin with them.
        if (!movement.source.startsWith(game))
            continue;
        // The first movement of a round creates a zeroed entry and later ones add to it. Stakes of
        // 50 and 20 with a return of 100 give an amount of 70 and a user_amount of 100. A
        // reference that is not a number converts to 0, so such movements share one row.
        Round &round = rounds[movement.reference.toLongLong()];
        (movement.amount < 0 ? round.staked : round.returned) += std::abs(movement.amount);
        // Each movement overwrites the date, so the row shows the last one of the round.
        round.date = dateOf(movement);
    }

    QJsonArray rows;
    for (const auto &[id, round] : rounds) {
        rows.append(QJsonObject{{"id", QString::number(id)},
                                {"amount", money(round.staked)},
                                {"user_amount", money(round.returned)},
                                {"added_date", round.date}});
    }
    return success({{"GameLog", rows}});
}

// The practice server pays no referral bonus.
QJsonObject referralLevels(Player &, const Json &)
{
    QJsonArray rows;
    for (const QString level : {"1", "2", "3"})
        rows.append(QJsonObject{
            {"id", level}, {"name", "Level " + level}, {"total_bonus", "0"}, {"refer_count", "0"}});
    return success({{"refferearnlog", rows}});
}

} // namespace

void serveLedger(Server &server)
{
    server.postForPlayer("api/User/getStatement", statement);
    server.postForPlayer("api/User/winning_history", winnings);
    // The bound text becomes the first parameter of bets, so one function serves both games.
    server.postForPlayer("api/User/wallet_history_dragon", std::bind_front(bets, "Dragon"));
    server.postForPlayer("api/User/wallet_history_roulette", std::bind_front(bets, "Roulette"));
    server.postForPlayer("api/User/reffer_level", referralLevels);
}

} // namespace practice
