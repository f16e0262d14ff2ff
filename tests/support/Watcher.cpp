#include "support/Watcher.h"

#include "app/Amounts.h"
#include "games/betting/Round.h"
#include "games/betting/andarbahar/AndarBaharSocketConnection.h"
#include "games/betting/aviator/Aviator_Socket.h"
#include "games/poker/PokerGameSocketManager.h"
#include "games/rummy/RummyTable.h"
#include "games/table/PotTable.h"
#include "games/table/TableLink.h"
#include "platform/SocketPacket.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace {

// Ids of games, rounds and log entries count up; anything else is none.
qint64 number(const QString &id)
{
    bool isNumber = false;
    const qint64 value = id.toLongLong(&isNumber);
    return isNumber && value > 0 ? value : -1;
}

// Enough for the dice to roll and a pass to pause before the client answers a throw.
constexpr Seconds timeToAnswer = 5s;

} // namespace

Watcher::Watcher(Rig &rig, QString run) : m_rig(rig), m_run(std::move(run)) {}

void Watcher::opened(Controller *controller)
{
    if (auto *table = dynamic_cast<rummy::RummyTable *>(controller)) {
        m_table = {};
        m_handSize = 0;
        connect(table, &rummy::RummyTable::boardShownChanged, table, [this, table] {
            if (table->boardShown())
                boardShown(table->gameIdText().section(' ', -1));
        });
        ListModelBase *cards = table->game()->display()->cards();
        const auto counted = [this, table, cards] {
            handChanged(cards->rowCount(), table->gameIdText().section(' ', -1), table->boardShown());
        };
        for (const auto changed : {&ListModelBase::rowsInserted, &ListModelBase::rowsRemoved})
            connect(cards, changed, table, counted);
        connect(cards, &ListModelBase::modelReset, table, counted);
        watchSeats(table->link(), table->seats());
    } else if (auto *pot = dynamic_cast<table::PotTable *>(controller)) {
        m_table = {};
        connect(pot, &table::PotTable::winnerSeatChanged, pot, [this, pot] {
            if (pot->winnerSeat() >= 0)
                boardShown(QString::number(m_table.newestEnded));
        });
        watchSeats(pot->link(), pot->seats());
        // Of the seat tables, poker begins a countdown to the next hand only with two seated, and shows it
        // two seconds later. A report that comes meanwhile, however few it seats, does not stop it.
        m_table.waitsForTwo = qobject_cast<poker::PokerGameSocketManager *>(pot);
        connect(pot, &table::PotTable::countingChanged, pot, [this, pot] {
            if (!pot->counting())
                return;
            const Seconds begun = m_rig.clock.now() - 2s;
            const auto before = std::ranges::find_if(
                m_table.seatedFrom, [&](const auto &report) { return report.first > begun + 1ms; });
            if (before != m_table.seatedFrom.begin())
                m_table.seatedAtCountdown = std::prev(before)->second;
        });
    } else if (auto *round = dynamic_cast<betting::Round *>(controller)) {
        m_rounds = {.view = round};
        connect(round, &betting::Round::timerTextChanged, round, [this, round] {
            if (round->timerText() == "1")
                m_rounds.lastSecondShown.insert(m_rounds.newest);
        });
        // Andar Bahar reveals a round only once its last second has shown.
        if (auto *andarBahar = dynamic_cast<andarbahar::AndarBaharSocketConnection *>(round)) {
            ListModelBase *dealt = andarBahar->patti()->cards();
            connect(dealt, &ListModelBase::rowsInserted, round, [this, dealt] {
                if (dealt->rowCount() == 1)
                    revealed();
            });
        }
    } else if (auto *aviator = dynamic_cast<aviator::Aviator_Socket *>(controller)) {
        watchFlights(aviator);
    } else if (controller && controller->property("link").isValid()) {
        m_table = {}; // a seat table without a board of its own
    }
}

void Watcher::posted(const TestNetwork::Post &post)
{
    if (!m_rounds.view || !post.path.endsWith("/get_result"))
        return;
    const QString round = post.field("game_id");
    if (m_rounds.resultsAsked.contains(round))
        fault(QString("get_result was asked twice for round %1").arg(round));
    else if (!isSettled(round))
        fault(QString("get_result was asked for round %1 while it was open").arg(round));
    m_rounds.resultsAsked.insert(round);
}

void Watcher::replied(const TestNetwork::Post &post, const HttpResponse &response, Seconds stateAt)
{
    const auto reply = Json::parse(response.body);
    if (!reply)
        return;
    if (reply->has("table_users"))
        return tableStatus(post.path, *reply, stateAt);
    if (m_flights.view && post.path.startsWith("api/aviator/"))
        return betReplied(post, *reply);
    if (!m_rounds.view || !post.path.endsWith("/place_bet") || reply->integer("code") != ReplyCode::Ok)
        return;
    const QString round = post.field("game_id");
    const QString spot = post.field("bet");
    if (round != m_rounds.betRound) {
        m_rounds.betRound = round;
        m_rounds.accepted.clear();
    }
    if (betting::Spot *shown = m_rounds.view->spot(spot); shown && !m_rounds.watched.contains(spot)) {
        m_rounds.watched.insert(spot);
        connect(shown, &betting::Spot::stakeChanged, m_rounds.view,
                [this, spot, shown, last = shown->stake()]() mutable {
                    if (shown->stake() < std::exchange(last, shown->stake()))
                        stakeChanged(spot);
                });
    }
    m_rounds.accepted[spot] += post.field("amount").toInt();
}

void Watcher::emitted(const TestNetwork::Emit &sent)
{
    const auto payload = Json::parse(sent.data).value_or(Json());
    if (sent.event == "start-game") {
        if (m_table.waitsForTwo && !m_table.boards.isEmpty() && m_table.seatedAtCountdown < 2)
            fault(QString("\"start-game\" went out after game %1 ended, with %2 seated at the countdown")
                      .arg(m_table.newestEnded)
                      .arg(m_table.seatedAtCountdown));
        if (m_table.startedAfter.contains(m_table.newestEnded))
            fault(m_table.newestEnded < 0 ? QString("a second \"start-game\" went out before any game ended")
                                          : QString("a second \"start-game\" went out after game %1 ended")
                                                .arg(m_table.newestEnded));
        m_table.startedAfter.insert(m_table.newestEnded);
    } else if (sent.event == "my-card" && !payload.text("gameid").isEmpty()) {
        const QString game = payload.text("gameid");
        if (number(game) < m_table.newestRunning)
            fault(QString("\"my-card\" was asked for game %1 after game %2 had begun")
                      .arg(game)
                      .arg(m_table.newestRunning));
        else if (m_table.cardsAsked.contains(game))
            fault(QString("\"my-card\" was asked again for game %1").arg(game));
        m_table.cardsAsked.insert(game);
    } else if (sent.event == "chaal" && sent.nsp == "/ludo") {
        m_table.ownThrow = -1;
        if (m_table.throwsUsed.contains(m_table.newestOwnThrow))
            fault(
                QString("a second \"chaal\" went out for the player's throw, log entry %1, which the server "
                        "had taken a move for")
                    .arg(m_table.newestOwnThrow));
        m_table.chaalFor = m_table.newestOwnThrow;
    }
}

void Watcher::received(const SocketPacket &packet)
{
    if (m_flights.view && packet.type == SocketPacket::Type::Event && packet.event == "Game") {
        if (const auto game = Json::parse(packet.payload()))
            m_flights.announced = QString::number(game->integer("game_id"));
    }
    // A refused move leaves the throw to be used again.
    if (packet.type == SocketPacket::Type::Event && packet.nsp == "/ludo" && packet.event == "chaal") {
        if (const auto answer = Json::parse(packet.payload());
            answer && answer->integer("code") == ReplyCode::Ok)
            m_table.throwsUsed.insert(m_table.chaalFor);
    }
    if (m_rounds.view && packet.type == SocketPacket::Type::Event && packet.event.endsWith("_status")) {
        if (const auto status = Json::parse(packet.payload()))
            liveStatus(*status);
    }
}

void Watcher::tableStatus(const QString &path, const Json &reply, Seconds stateAt)
{
    const qint64 game = number(reply.text("active_game_id"));
    if (reply.integer("game_status") == 2)
        m_table.newestEnded = std::max(m_table.newestEnded, game);
    if (reply.integer("game_status") == 1)
        m_table.newestRunning = std::max(m_table.newestRunning, game);

    // At Ludo, each state repeats the last entry of the log. The player's throw, once heard of, is moved or
    // passed before the turn ends, unless the turn had run out before the client could answer.
    if (path != "api/ludo/status")
        return;
    const Json entry = reply["game_log"].items().value(0);
    const qint64 id = number(entry.text("id"));
    const bool isOwnThrow = entry.text("action") == "2" && entry.text("user_id") == m_rig.session().id;
    if (isOwnThrow)
        m_table.newestOwnThrow = std::max(m_table.newestOwnThrow, id);
    if (id <= m_table.newestAction)
        return;
    m_table.newestAction = id;
    // Where the entry after the throw is not the next one, as from a lagging server, when the next was logged
    // is not known.
    if (m_table.ownThrow >= 0 && id == m_table.ownThrow + 1 && stateAt - m_table.ownThrowShown > timeToAnswer)
        fault(
            QString(
                "the player's throw, log entry %1, was neither moved nor passed before the server logged %2")
                .arg(m_table.ownThrow)
                .arg(id));
    m_table.ownThrow = isOwnThrow && reply.integer("game_status") == 1 ? id : -1;
    m_table.ownThrowShown = m_rig.clock.now();
}

// The link hands on a status reply unless a later one has overtaken it, and the table draws it then.
void Watcher::watchSeats(table::TableLink *link, table::Seats *seats)
{
    m_table.seats = seats;
    connect(link, &table::TableLink::polled, seats, [this](const Json &status) {
        if (status.has("table_users"))
            seatsDrawn(status);
    });
}

// The seats on screen are those of the newest report: nobody else, and everybody where they all fit.
void Watcher::seatsDrawn(const Json &status)
{
    QSet<QString> drawn;
    for (const Json &row : status["table_users"].items()) {
        if (const QString id = row.text("user_id"); !id.isEmpty() && id != "0")
            drawn.insert(id);
    }
    m_table.seatedFrom.append({m_rig.clock.now(), drawn.size()});
    if (m_table.seatedFrom.size() > 50)
        m_table.seatedFrom.removeFirst();
    QSet<QString> shown;
    for (int seat = 0; seat < m_table.seats->count(); ++seat) {
        if (const table::Place *place = m_table.seats->at(seat); place->occupied())
            shown.insert(place->userId());
    }
    if (!drawn.contains(shown) || (drawn.size() <= m_table.seats->count() && !shown.contains(drawn))) {
        const auto listed = [](const QSet<QString> &ids) {
            QStringList sorted(ids.begin(), ids.end());
            sorted.sort();
            return sorted.join(", ");
        };
        fault(
            QString("the seats show %1 while the newest report seats %2").arg(listed(shown), listed(drawn)));
    }
}

// As the first card of a deal is listed.
void Watcher::revealed()
{
    if (!m_rounds.lastSecondShown.contains(m_rounds.newest))
        fault(QString("round %1 was revealed before its own last second").arg(m_rounds.newest));
}

void Watcher::boardShown(const QString &gameId)
{
    if (m_table.boards.contains(gameId))
        fault(QString("the end of game %1 was shown twice").arg(gameId));
    m_table.boards.insert(gameId);
}

void Watcher::handChanged(int cards, const QString &gameId, bool boardShown)
{
    if (cards == 0 && m_handSize >= 13 && !boardShown)
        fault(QString("the dealt hand of game %1 was emptied before its end").arg(gameId));
    m_handSize = cards;
}

void Watcher::liveStatus(const Json &status)
{
    const Json round = status["game_data"].items().value(0);
    const QString id = round.text("id");
    if (id.isEmpty())
        return;
    if (round.text("status") == "1")
        m_rounds.closed.insert(id);
    m_rounds.newest = std::max(m_rounds.newest, number(id));
}

void Watcher::stakeChanged(const QString &spot)
{
    const QString round = m_rounds.betRound;
    if (!isSettled(round) && m_rounds.accepted.value(spot) > m_rounds.view->spot(spot)->stake())
        fault(QString("the accepted stake of %1 on spot %2 of round %3 went before its round closed")
                  .arg(m_rounds.accepted.value(spot))
                  .arg(spot, round));
}

// A round is over once its close has come, or a later round's status: a round missed over a lost link is
// settled as the next one opens.
bool Watcher::isSettled(const QString &round) const
{
    return m_rounds.closed.contains(round) || m_rounds.newest > number(round);
}

// A flight begins as the plane leaves the ground, or as it is put back to the start while in the air.
void Watcher::watchFlights(aviator::Aviator_Socket *view)
{
    m_flights = {.view = view};
    aviator::YAxisMovement *flight = view->flight();
    connect(flight, &aviator::YAxisMovement::flyingChanged, view, [this, flight] {
        if (flight->flying())
            tookOff();
    });
    connect(flight, &aviator::YAxisMovement::flownChanged, view, [this, flight, last = 0.0]() mutable {
        if (flight->flying() && flight->flown() == 0 && last > 0)
            tookOff();
        last = flight->flown();
    });
    for (aviator::BetPanel *panel : {view->firstPanel(), view->secondPanel()})
        connect(panel, &aviator::BetPanel::stateChanged, view, [this, panel] { panelChanged(panel); });
}

void Watcher::tookOff()
{
    using enum aviator::BetPanel::State;
    const QString round = m_flights.announced;
    if (m_flights.flown.contains(round))
        fault(QString("round %1 was flown twice").arg(round));
    // The panels take off after the plane: what they hold now is of a round before.
    for (auto held = m_flights.on.begin(); held != m_flights.on.end(); ++held) {
        const auto state = held.key()->state();
        if (state == InFlight || (state == BetPlaced && m_flights.flown.contains(held->round)))
            fault(QString("bet %1 of round %2 was carried into round %3").arg(held->id, held->round, round));
    }
    m_flights.flown.insert(round);
    m_flights.flying = round;
}

void Watcher::panelChanged(aviator::BetPanel *panel)
{
    using enum aviator::BetPanel::State;
    if (panel->state() == BetPlaced && !m_flights.taken.isEmpty()) {
        // Replies that come together reach the panels after the watcher has seen them all.
        const auto bet = std::ranges::find(m_flights.taken, panel->amount(), &Flights::Bet::amount);
        m_flights.on[panel] =
            m_flights.taken.takeAt(bet == m_flights.taken.end() ? 0 : bet - m_flights.taken.begin());
    } else if (panel->state() == InFlight && m_flights.on.contains(panel)) {
        const Flights::Bet &bet = m_flights.on[panel];
        if (bet.round != m_flights.flying)
            fault(QString("bet %1, taken for round %2, flew in round %3")
                      .arg(bet.id, bet.round, m_flights.flying));
    } else if (panel->state() == NoBet && m_flights.on.contains(panel)) {
        const Flights::Bet bet = m_flights.on.take(panel);
        if (!m_flights.outcomes.contains(bet.id))
            settle(bet.id, "lost");
    }
}

// The server's answers to the panels' requests, which reach the watcher before the panel.
void Watcher::betReplied(const TestNetwork::Post &post, const Json &reply)
{
    const bool isOk = reply.integer("code") == ReplyCode::Ok;
    if (post.path.endsWith("/place_bet") && isOk && reply["result"].number("id") != 0)
        m_flights.taken.append(
            {reply["result"].text("id"), post.field("game_id"), post.field("amount").toInt()});
    else if (post.path.endsWith("/redeem") && isOk)
        settle(post.field("bet_id"), "cashed out");
    else if (post.path.endsWith("/cancelBet") && (isOk || !reply.has("code")))
        settle(post.field("bet_id"), "cancelled");
}

void Watcher::settle(const QString &bet, const QString &outcome)
{
    if (const QString before = m_flights.outcomes.value(bet); !before.isEmpty())
        fault(QString("bet %1 was %2 after it was %3").arg(bet, outcome, before));
    m_flights.outcomes.insert(bet, outcome);
}

void Watcher::finish()
{
    for (const Flights::Bet &bet : std::as_const(m_flights.on)) {
        if (m_flights.flown.contains(bet.round) && !m_flights.outcomes.contains(bet.id))
            fault(QString("bet %1 of round %2 was never settled").arg(bet.id, bet.round));
    }
    if (testing::Test::HasFailure())
        return; // a wallet that does not add up after another fault says nothing new
    const auto serverWallet = [this] { return practice::money(m_rig.player().wallet()); };
    try {
        m_rig.waitUntil([&] { return m_rig.session().wallet == serverWallet(); }, 20s);
    } catch (const std::runtime_error &) {
        fault(QString("the wallet reads %1 at the end while the server holds %2")
                  .arg(m_rig.session().wallet, serverWallet()));
    }
}

void Watcher::fault(const QString &message)
{
    if (m_faults.contains(message))
        return;
    m_faults.insert(message);
    ADD_FAILURE() << qPrintable(m_run + ": " + message);
}
