#include "support/Watcher.h"

#include "app/Amounts.h"
#include "games/betting/Round.h"
#include "games/rummy/RummyTable.h"
#include "games/table/PotTable.h"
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
    } else if (auto *pot = dynamic_cast<table::PotTable *>(controller)) {
        m_table = {};
        connect(pot, &table::PotTable::winnerSeatChanged, pot, [this, pot] {
            if (pot->winnerSeat() >= 0)
                boardShown(QString::number(m_table.newestEnded));
        });
    } else if (auto *round = dynamic_cast<betting::Round *>(controller)) {
        m_rounds = {.view = round};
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

void Watcher::replied(const TestNetwork::Post &post, const HttpResponse &response, Seconds askedAt)
{
    const auto reply = Json::parse(response.body);
    if (!reply)
        return;
    if (reply->has("table_users"))
        return tableStatus(post.path, *reply, askedAt);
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
    }
}

void Watcher::received(const SocketPacket &packet)
{
    if (m_rounds.view && packet.type == SocketPacket::Type::Event && packet.event.endsWith("_status")) {
        if (const auto status = Json::parse(packet.payload()))
            liveStatus(*status);
    }
}

void Watcher::tableStatus(const QString &path, const Json &reply, Seconds askedAt)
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
    if (id <= m_table.newestAction)
        return;
    m_table.newestAction = id;
    if (m_table.ownThrow >= 0 && askedAt - m_table.ownThrowShown > timeToAnswer)
        fault(
            QString(
                "the player's throw, log entry %1, was neither moved nor passed before the server logged %2")
                .arg(m_table.ownThrow)
                .arg(id));
    const bool isOwnThrow = entry.text("action") == "2" && entry.text("user_id") == m_rig.session().id;
    m_table.ownThrow = isOwnThrow && reply.integer("game_status") == 1 ? id : -1;
    m_table.ownThrowShown = m_rig.clock.now();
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

void Watcher::finish()
{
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
