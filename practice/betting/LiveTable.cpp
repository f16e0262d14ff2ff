/*
 * Keeps one table's rounds and money moving while its channel has peers. A join starts play()
 * unless it is already running; that routine opens a round with its outcome drawn, counts the
 * betting seconds down, closes the round with its payouts, pauses and starts again. Requests from
 * players arrive between those steps and work on the same m_rounds and m_totals, where the first
 * round is the current one. The constructor fills m_rounds with closed rounds, so first() has an
 * entry even before anybody joins.
 */
#include "betting/LiveTable.h"

#include "core/Profiles.h"

namespace practice {

namespace {

constexpr int pastRoundsSent = 20;
// result() can answer for a round while it is among these; later its id is unknown.
constexpr int roundsKept = 200;
constexpr int botCount = 6;
constexpr int secondsBetweenStatuses = 4;

QJsonArray bots()
{
    QJsonArray rows;
    for (int i = 0; i < botCount; ++i) {
        const StandIn bot = standIn(i);
        // Coins grow with the square of the index: 920, 2790, 8400 and so on up to 47670.
        rows.append(QJsonObject{{"id", bot.id},
                                {"name", bot.name},
                                {"coin", money(920 + i * i * 1870)},
                                {"avatar", bot.picture}});
    }
    return rows;
}

} // namespace

LiveTable::LiveTable(Server &server, LiveGame game)
    : Scope(server.clock()),
      m_server(server),
      m_game(std::move(game)),
      m_channel(server.channel('/' + m_game.event))
{
    // A past of its own chance, so that adding a game changes no other game's luck.
    Random past(qChecksum(m_game.event.toUtf8()));
    // These take the ids 1001 to 1020, so the first live round is 1021. They are closed from the
    // start, which makes placeBet() refuse them.
    for (int i = 0; i < pastRoundsSent; ++i)
        m_rounds.prepend({QString::number(m_nextId++), m_game.draw(past), {}, true, server.timestamp()});

    server.postForPlayer(m_game.placeBet, std::bind_front(&LiveTable::placeBet, this));
    server.postForPlayer(m_game.getResult, std::bind_front(&LiveTable::result, this));
    m_channel.onJoin = [this](Peer &peer) {
        if (m_playing.isRunning())
            peer.send(m_game.event + "_status", status());
        else
            m_playing = play();
    };
    m_channel.on(m_game.event + "_timer", [this](Peer &peer, const Json &) {
        // Between rounds the count stands at 0 and the request gets no answer.
        if (m_secondsLeft > 0)
            peer.send(m_game.event + "_timer", QString::number(m_secondsLeft));
    });
}

Routine LiveTable::play()
{
    // Tested between rounds only, so a round whose watchers leave halfway still closes and pays
    // its bets.
    while (!m_channel.isEmpty()) {
        openRound();
        for (m_secondsLeft = m_game.bettingSeconds; m_secondsLeft > 0; --m_secondsLeft) {
            m_channel.broadcast(m_game.event + "_timer", QString::number(m_secondsLeft));
            // Lets the totals climb by 0 to 590 a second, on top of what players really stake.
            for (const LiveGame::Spot &spot : m_game.spots)
                m_totals[spot.code] += 10 * m_server.random.range(0, 60);
            // With 15 seconds this holds at 15, 11, 7 and 3, so a new round is announced in its
            // first second.
            if ((m_game.bettingSeconds - m_secondsLeft) % secondsBetweenStatuses == 0)
                sendStatus();
            co_await wait(1s);
        }
        closeRound();
        co_await wait(m_game.pause);
    }
}

void LiveTable::openRound()
{
    m_rounds.prepend(
        {QString::number(m_nextId++), m_game.draw(m_server.random), {}, false, m_server.timestamp()});
    if (m_rounds.size() > roundsKept)
        m_rounds.removeLast();
    m_totals.clear();
}

void LiveTable::closeRound()
{
    Round &round = m_rounds.first();
    // Set before the status goes out, since row() and status() give the winning spot and the cards
    // for closed rounds only.
    round.closed = true;
    for (Bet &bet : round.bets) {
        // A spot missing from pays counts as 0. A stake of 100 at 1.95 brings 195, and at 1 it
        // just comes back.
        bet.payout = bet.amount * round.outcome.pays.value(bet.spot);
        if (bet.payout > 0)
            m_server.accounts.credit(*m_server.accounts.byId(bet.playerId), bet.payout, m_game.name,
                                     round.id);
    }
    sendStatus();
}

void LiveTable::sendStatus()
{
    m_channel.broadcast(m_game.event + "_status", status());
}

QJsonObject LiveTable::placeBet(Player &player, const Json &form)
{
    Round &round = m_rounds.first();
    const Bet bet{player.id, form.text("bet"), form.number("amount"), 0, m_server.timestamp()};
    // The id has to match as well, or a late bet on the previous round would land in this one.
    if (round.closed || round.id != form.text("game_id"))
        return refusal("Betting is closed for this round");
    const auto isSpot = [&](const LiveGame::Spot &spot) { return spot.code == bet.spot; };
    if (std::ranges::none_of(m_game.spots, isSpot) || bet.amount <= 0)
        return refusal("Invalid bet");
    // The last check, because it moves the money: a bet refused above costs nothing, and one that
    // gets past here is paid for.
    if (!m_server.accounts.debit(player, bet.amount, m_game.name, round.id))
        return refusal("Insufficient Wallet Amount");

    round.bets.append(bet);
    m_totals[bet.spot] += bet.amount;
    // Goes out after this handler has returned its reply.
    after(30ms, [this] { sendStatus(); });
    return success({{"bet_id", round.bets.size()}, {"wallet", money(player.wallet())}});
}

QJsonObject LiveTable::result(const Player &player, const Json &form) const
{
    const auto round = std::ranges::find(m_rounds, form.text("game_id"), &Round::id);
    if (round == m_rounds.end() || !round->closed)
        return refusal("This round has no result");

    double staked = 0;
    double won = 0;
    for (const Bet &bet : round->bets) {
        if (bet.playerId == player.id) {
            staked += bet.amount;
            won += bet.payout;
        }
    }
    const QJsonObject amounts{
        {"win_amount", won}, {"bet_amount", staked}, {"diff_amount", std::abs(won - staked)}};
    if (staked == 0)
        return answer(101, "No Bet", amounts);
    // Breaking even counts as a win. Two stakes of 100 of which one pays 1.95 give 195 against
    // 200: code 103 with a difference of 5.
    return won >= staked ? answer(102, "You Win", amounts) : answer(103, "You Loss", amounts);
}

QJsonObject LiveTable::row(const Round &round) const
{
    // The outcome exists from the opening, so whatever would give it away is held back until the
    // close.
    QJsonObject members = round.closed ? round.outcome.revealed : QJsonObject();
    for (const QString &key : round.outcome.shown.keys())
        members[key] = round.outcome.shown[key];
    members["id"] = round.id;
    members["status"] = round.closed ? "1" : "0";
    members["winning"] = round.closed ? round.outcome.winning : "";
    members["added_date"] = round.time;
    return members;
}

QJsonObject LiveTable::status() const
{
    const Round &round = m_rounds.first();
    QJsonArray cards;
    for (const QString &card : round.closed ? round.outcome.cards : QStringList())
        cards.append(QJsonObject{{"card", card}});
    QJsonArray past;
    // Skips the current round, which travels as game_data.
    for (const Round &earlier : m_rounds.mid(1, pastRoundsSent))
        past.append(row(earlier));

    QJsonObject status = success({{"bot_user", bots()},
                                  {"game_data", QJsonArray{row(round)}},
                                  {"game_cards", cards},
                                  {"last_winning", past}});
    for (const LiveGame::Spot &spot : m_game.spots) {
        if (!spot.total.isEmpty())
            status[spot.total] = m_totals.value(spot.code);
    }
    // Runs last, so that it finds the other members in place and may replace them.
    if (extendStatus)
        extendStatus(status);
    return status;
}

} // namespace practice
