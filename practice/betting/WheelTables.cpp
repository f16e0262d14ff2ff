/*
 * Sets up the tables whose result is a symbol or a digit, and draws their rounds. A LiveTable runs
 * the rounds and takes the bets; the code here supplies its spots, paths and draw function. The
 * spot codes tie these together: a draw must name its winners by the codes in the table's spots,
 * or nobody can bet on them. Color Prediction also reads the table's rounds back, for the player's
 * stakes in a status and for two history requests.
 */
#include "betting/WheelTables.h"

namespace practice {

namespace {

constexpr int historyRows = 20;

// The spots "1", "2" and so on, each with the total NAME_amount.
QList<LiveGame::Spot> numbered(const QStringList &names)
{
    QList<LiveGame::Spot> spots;
    // The size is read before the append, so the first name gets code 1.
    for (const QString &name : names)
        spots.append({QString::number(spots.size() + 1), name + "_amount"});
    return spots;
}

LiveGame liveGame(const QString &name, const QString &event, const QString &group,
                  const QList<LiveGame::Spot> &spots, Outcome (*draw)(Random &), Seconds pause)
{
    // bettingSeconds is left at its default of 15; serveColorPrediction() sets its own afterwards.
    return {name, event, "api/" + group + "/place_bet", "api/" + group + "/get_result", spots, draw, pause};
}

// Newest round first, and within a round in the order of betting. Bets of the open round are
// included, with a user_amount of 0 until it closes.
QJsonArray betsOf(const Player &player, const LiveTable &table)
{
    QJsonArray rows;
    for (const LiveTable::Round &round : table.rounds()) {
        for (const LiveTable::Bet &bet : round.bets) {
            if (bet.playerId == player.id && rows.size() < historyRows)
                rows.append(QJsonObject{{"user_id", player.id},
                                        {"color_prediction_id", round.id},
                                        {"bet", bet.spot},
                                        {"amount", money(bet.amount)},
                                        {"user_amount", money(bet.payout)}});
        }
    }
    return rows;
}

QJsonArray pastRounds(const LiveTable &table)
{
    QJsonArray rows;
    for (const LiveTable::Round &round : table.rounds()) {
        // The open round is passed over, as its winning digit is already drawn and would be given
        // away.
        if (round.closed && rows.size() < historyRows)
            rows.append(QJsonObject{{"id", round.id}, {"winning", round.outcome.winning}});
    }
    return rows;
}

void serveColorPrediction(Server &server, const QString &event, const QString &group, int seconds,
                          Seconds pause)
{
    LiveGame game = liveGame("Color Prediction", event, group, {{"15"}, {"16"}}, drawColorDigit, pause);
    // 0 to 9 are the digits and 10 to 12 the colours green, violet and red. Like 15 and 16 they
    // have no total, so the status carries none for them.
    for (int code = 0; code <= 12; ++code)
        game.spots.append({QString::number(code)});
    game.bettingSeconds = seconds;
    // The callbacks below keep a reference to this table, so it has to outlive them.
    LiveTable &table = server.add<LiveTable>(game);

    // These sockets never say who they are, so the stakes in a status are the practice player's.
    table.extendStatus = [&server, &table](QJsonObject &status) {
        for (const LiveTable::Bet &bet : table.rounds().first().bets) {
            const QString key = "my_bet_" + (bet.spot == "15"   ? "big"
                                             : bet.spot == "16" ? "small"
                                                                : bet.spot);
            // A missing member reads as 0, so several bets on one spot add up: 50 and 20 on the
            // digit 7 give a my_bet_7 of 70.
            if (bet.playerId == server.accounts.practicePlayer().id)
                status[key] = status.value(key).toDouble() + bet.amount;
        }
    };
    server.postForPlayer("api/" + group + "/myHistory", [&table](Player &player, const Json &) {
        return success({{"game_data", betsOf(player, table)}});
    });
    server.postForPlayer("api/" + group + "/GameHistory", [&table](Player &, const Json &) {
        return success({{"last_winning", pastRounds(table)}});
    });
}

} // namespace

// Colours pay as the board shows them: odd digits are green, even ones red, 0 and 5 violet as well.
Outcome drawColorDigit(Random &random)
{
    // 7 pays its own code 9.5, green 2 and big 2.4. 5 pays its own code 9.5, green 1.5, violet
    // 4.75 and small 1.6.
    const int digit = random.range(0, 10);
    const bool violet = digit % 5 == 0;
    Outcome outcome{QString::number(digit)};
    outcome.pays[outcome.winning] = 9.5;
    outcome.pays[digit % 2 == 1 ? "10" : "12"] = violet ? 1.5 : 2;
    outcome.pays["11"] = violet ? 4.75 : 0;
    // Small has six digits and big has four, hence the unequal pays: 0.6 * 1.6 and 0.4 * 2.4 both
    // return 0.96 on average.
    outcome.pays[digit > 5 ? "15" : "16"] = digit > 5 ? 2.4 : 1.6;
    return outcome;
}

// A symbol pays for each die that shows it.
Outcome drawJhandiMunda(Random &random)
{
    Outcome outcome;
    for (int die = 0; die < 6; ++die)
        outcome.cards.append(QString::number(random.range(1, 7)));
    // A symbol thrown twice is visited twice and gets the same pay again, which does no harm.
    for (const QString &symbol : std::as_const(outcome.cards)) {
        const qsizetype dice = outcome.cards.count(symbol);
        // One die brings back 1.2, two 1.7 and six 3.7.
        outcome.pays[symbol] = 0.7 + 0.5 * static_cast<double>(dice);
        // Strictly more dice are needed to take the lead, so on a tie the symbol thrown first
        // stays the winner.
        if (dice > outcome.cards.count(outcome.winning))
            outcome.winning = symbol;
    }
    return outcome;
}

Outcome drawRunningLight(Random &random)
{
    // One of eight equally likely spots, so 7.6 returns 0.95 on average. A table that uses this
    // draw needs exactly eight spots.
    const QString spot = QString::number(random.range(1, 9));
    return {spot, {spot}, {{spot, 7.6}}};
}

void serveWheelTables(Server &server)
{
    // The order of the names fixes the codes: tiger is 1 and lion is 8.
    server.add<LiveTable>(
        liveGame("Animal Roulette", "animal_roulette", "AnimalRoulette",
                 numbered({"tiger", "snake", "shark", "cheetah", "fox", "bear", "whale", "lion"}),
                 drawRunningLight, 13s));
    server.add<LiveTable>(liveGame(
        "Car Roulette", "car_roulette", "CarRoulette",
        numbered({"bmw", "audi", "porsche", "mercedes", "ferrari", "lamborghini", "toyota", "mahindra"}),
        drawRunningLight, 13s));
    server.add<LiveTable>(liveGame("Jhandi Munda", "jhandi_munda", "JhandiMunda",
                                   numbered({"heart", "spade", "diamond", "club", "face", "flag"}),
                                   drawJhandiMunda, 9s));

    // The wheel plays at the first of these too.
    serveColorPrediction(server, "color_prediction", "ColorPrediction", 15, 8s);
    // Each length is a table of its own, with its own rounds and bets, so event and group must
    // differ between them.
    serveColorPrediction(server, "color_prediction_1min", "ColorPrediction1Min", 60, 5s);
    serveColorPrediction(server, "color_prediction_3min", "ColorPrediction3Min", 180, 5s);
}

} // namespace practice
