/*
 * Runs a crash game as a loop of countdown and flight, and takes bets beside it. Bets are for
 * m_nextRound, the round that has not taken off yet; takeoff raises that number, which closes the
 * round to new bets and to cancelling. While m_flight is set, redeem pays an open bet at a
 * multiplier the plane has reached, and the crash closes the rest as lost. Bets, bots included,
 * share the one list m_bets, from which the histories are read. Money moves through the server's
 * accounts with the round as reference.
 */
#include "betting/Aviator.h"

#include <cmath>

namespace practice {

namespace {

constexpr int countdown = 8;
// The multiplier starts at 1 and gains this much each second, so the highest one, 12, takes a
// little over 73 seconds.
constexpr double climbPerSecond = 0.15;
constexpr double highestMultiplier = 12;
constexpr int historyLength = 40;
const QString game = "Aviator";

} // namespace

Aviator::Aviator(Server &server)
    : Scope(server.clock()), m_server(server), m_channel(server.channel("/aviator"))
{
    // A past of its own chance, so that this game changes no other game's luck before it is played.
    Random past(1);
    // Two past flights of six bots each fill the history before the first round. They use round 0,
    // which no real flight has, as m_nextRound starts at 1.
    for (const double crashedAt : {1.4, 2.6})
        addBots({0, crashedAt}, past);

    m_channel.onJoin = [this](Peer &peer) {
        peer.send("next_game_id", QString::number(m_nextRound));
        // A player's arrival starts the loop, and the check keeps a second arrival from starting
        // another beside it.
        if (!m_running.isRunning())
            m_running = run();
    };
    m_channel.on("Game", [this](Peer &peer, const Json &) {
        // Repeats the current flight on request, with the seconds that are left now.
        if (m_flight)
            peer.send("Game", flightNews());
    });

    for (const auto &[path, handler] :
         {std::pair("place_bet", &Aviator::placeBet), std::pair("cancelBet", &Aviator::cancelBet),
          std::pair("redeem", &Aviator::redeem)})
        server.postForPlayer(QString("api/aviator/") + path, std::bind_front(handler, this),
                             Server::Key::Aviator);
    server.postForPlayer("api/User/aviator_GameHistory", [this](Player &, const Json &) {
        return history([](const Bet &) { return true; });
    });
    server.postForPlayer("api/User/aviator_myHistory", [this](Player &player, const Json &) {
        return history([&](const Bet &bet) { return bet.playerId == player.id; });
    });
}

// The channel is checked only between rounds, so a flight goes on to its crash even if everybody
// leaves. The loop then ends until somebody joins.
Routine Aviator::run()
{
    while (!m_channel.isEmpty()) {
        for (int left = countdown; left > 0; --left) {
            m_channel.broadcast("aviator_timer", QString::number(left));
            co_await wait(1s);
        }
        co_await fly();
    }
}

Routine Aviator::fly()
{
    // Scales a uniform draw and cuts it to hundredths. A draw of 0.5 gives 97 / 0.5 = 194, so
    // 1.94, while 0.02 gives 0.98, which the clamp below raises to 1.0, a crash at takeoff. A draw
    // of 0.95 gives about 19.4 and is held at 12.
    const double drawn = std::floor(97 / (1 - m_server.random.real())) / 100;
    // Raising m_nextRound in the same step separates the flying round from the one now open for
    // bets.
    m_flight = {m_nextRound++, std::clamp(drawn, 1.0, highestMultiplier), clock().now()};
    m_channel.broadcast("Game", flightNews());
    m_channel.broadcast("next_game_id", QString::number(m_nextRound));

    co_await wait(timeToCrash());
    m_channel.broadcast("Blast", money(m_flight->crashesAt));
    // Bot bets are Over from the start and show their winnings, so they join the list only after
    // the blast, when the result is known.
    addBots(*m_flight, m_server.random);
    // Bets still open in this round are lost and keep a win of 0. Those placed during the flight
    // belong to the next round and must stay open.
    for (Bet &bet : m_bets) {
        if (bet.round == m_flight->round && bet.state == Bet::State::Open)
            bet.state = Bet::State::Over;
    }
    m_flight.reset();
    // Drops old bot bets so that the list does not fill up with them: with a last id of 100, bots
    // below 60 go. Players' own bets are kept for their history.
    m_bets.removeIf(
        [this](const Bet &bet) { return bet.playerId.isEmpty() && bet.id < m_lastBetId - historyLength; });
}

// Needs a flight in progress. A crash at 2.5 lies 1.5 / 0.15 = 10 seconds after the start, so 4
// seconds into the flight this returns 6.
Seconds Aviator::timeToCrash() const
{
    return Seconds((m_flight->crashesAt - 1) / climbPerSecond) - (clock().now() - m_flight->start);
}

QJsonObject Aviator::flightNews() const
{
    return {{"time", m_flight->crashesAt}, {"game_id", m_flight->round}, {"sec", timeToCrash().count()}};
}

void Aviator::addBots(const Flight &flight, Random &random)
{
    for (const char *name : {"Asha", "Ravi", "Meera", "Kabir", "Zoya", "Dev"}) {
        const int amount = random.pick(std::array{10, 50, 100, 200, 500});
        // Each bot picks its exit in advance and wins only if the flight gets that far. With 100
        // staked and an aim of 1.5, a crash at 1.4 pays 0 and one at 2.6 pays 150.
        const double aim = random.range(110, 300) / 100.0;
        m_bets.append({++m_lastBetId,
                       flight.round,
                       {},
                       name + QString(" (bot)"),
                       amount,
                       aim <= flight.crashesAt ? amount * aim : 0,
                       Bet::State::Over});
    }
}

QJsonObject Aviator::placeBet(Player &player, const Json &form)
{
    // Text that is not an integer becomes 0 and is refused together with zero and negative
    // amounts.
    const int amount = parseInteger(form.text("amount")).value_or(0);
    if (amount <= 0)
        return refusal("Invalid amount");
    // A bet for a round that has taken off is answered as a success with id 0, not as a refusal.
    // Nothing is debited.
    if (form.integer("game_id") != m_nextRound)
        return success({{"result", QJsonObject{{"id", 0}}}});
    if (!m_server.accounts.debit(player, amount, game, QString::number(m_nextRound)))
        return refusal("Insufficient Wallet Amount");
    // The members left out take their defaults, so the bet starts Open with nothing won.
    m_bets.append({++m_lastBetId, m_nextRound, player.id, player.name, amount});
    return success(
        {{"result", QJsonObject{{"id", m_lastBetId}, {"user_id", player.id}, {"amount", amount}}}});
}

QJsonObject Aviator::cancelBet(Player &player, const Json &form)
{
    Bet *bet = openBet(player, form);
    // Once the round has taken off its number is below m_nextRound, and the stake can no longer be
    // taken back.
    if (!bet || bet->round != m_nextRound)
        return refusal("This bet can no longer be cancelled");
    bet->state = Bet::State::Cancelled;
    m_server.accounts.credit(player, bet->amount, game, QString::number(bet->round));
    return success();
}

QJsonObject Aviator::redeem(Player &player, const Json &form)
{
    Bet *bet = openBet(player, form);
    if (!bet || !m_flight || bet->round != m_flight->round)
        return refusal("This bet is not in the air");
    // A hundredth to spare, for the client's rounding.
    const double reached = 1.01 + (clock().now() - m_flight->start).count() * climbPerSecond;
    const double multiplier = form.number("amount");
    // After 4 seconds reached is 1.01 + 0.6 = 1.61, so a claim of 1.60 passes and one of 1.70 does
    // not. Taking the smaller of the two keeps the spare hundredth from paying above the crash
    // point.
    if (multiplier < 1 || multiplier > std::min(reached, m_flight->crashesAt))
        return refusal("The plane has not flown that high");
    // Closing the bet makes openBet return null for it from now on, so it is paid once.
    bet->state = Bet::State::Over;
    bet->won = std::round(bet->amount * multiplier * 100) / 100;
    m_server.accounts.credit(player, bet->won, game, QString::number(bet->round));
    return success({{"user_winning_amt", bet->won}, {"admin_winning_amt", 0}});
}

QJsonObject Aviator::history(const std::function<bool(const Bet &)> &wanted) const
{
    QJsonArray rows;
    // Reads from the newest bet back and stops at 40 matching rows. Open and cancelled bets are
    // passed over.
    for (auto bet = m_bets.rbegin(); bet != m_bets.rend() && rows.size() < historyLength; ++bet) {
        if (bet->state == Bet::State::Over && wanted(*bet))
            rows.append(QJsonObject{{"id", QString::number(bet->id)},
                                    {"name", bet->name},
                                    {"bet", money(bet->amount)},
                                    {"amount", money(bet->amount)},
                                    {"winning_amount", money(bet->won)}});
    }
    return success({{"game_data", rows}});
}

// Returns null for an unknown id, another player's bet or one that is no longer open. The pointer
// leads into m_bets, so use it before anything is added to or removed from the list.
Aviator::Bet *Aviator::openBet(const Player &player, const Json &form)
{
    const auto bet = std::ranges::find(m_bets, form.integer("bet_id"), &Bet::id);
    return bet != m_bets.end() && bet->playerId == player.id && bet->state == Bet::State::Open ? &*bet
                                                                                               : nullptr;
}

} // namespace practice
