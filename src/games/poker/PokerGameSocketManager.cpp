/*
 * Runs a poker table from the reports that the link polls. redraw keeps the seats current and then
 * acts by phase: it waits for players, leaves a countdown alone, or draws the hand and its turn.
 * An ended hand goes to endHand, which shows the winner, clears the table and returns to waiting.
 * Moves go out through chaal with the evaluation that showHand made last.
 */
#include "games/poker/PokerGameSocketManager.h"

#include "app/Amounts.h"
#include "app/HandOffs.h"
#include "app/NewAudioManager.h"
#include "app/Router.h"
#include "app/Toaster.h"

namespace poker {

namespace {

constexpr int middleCardCount = 5;

table::Protocol protocol()
{
    return {.nsp = "/poker",
            .statusPath = "api/poker/status",
            .timerEvent = "poker_timer",
            .joinEvent = "table-users",
            .tableIdKey = "poker_table_id",
            .tableIdField = "poker_table_id",
            .leaveMayBeRefused = true};
}

} // namespace

PokerGameSocketManager::PokerGameSocketManager(const Services &services) : PotTable(services, protocol(), 2)
{
    audio().playMusic(Clip::AndarBaharMusic);
    m_seats.keepFullRingsAtZero();
    connect(&m_link, &table::TableLink::joinAnswered, this, &PokerGameSocketManager::joinAnswered);
    connect(&m_link, &table::TableLink::polled, this, &PokerGameSocketManager::redraw);
    // This event stops the countdown display and starts the deal, but leaves m_phase alone: only
    // startGameDelay moves the table to Playing.
    m_link.socket().on("start-game", [this](const QString &) {
        m_counting = false;
        dealToEverybody();
    });
    m_link.open({{"blind_1", services.handOffs.poker.blind1Value}});
}

void PokerGameSocketManager::joinAnswered(const table::SocketResponse &reply)
{
    // Any other answer needs nothing here. After a refusal the message is shown for three seconds
    // before the table is left.
    if (reply.code != ReplyCode::Refused)
        return;
    services().toaster.show(reply.message, 3s, Qt::darkGreen);
    after(3s, [this] { m_link.goHome(); });
}

void PokerGameSocketManager::redraw(const Json &status)
{
    PokerGameData data = PokerGameData::read(status);
    if (!table::isSeated(data.tableUsers, session().id))
        return router().load(lostSeatScene);
    // Who sits at the table is drawn, and counted for the next hand, from every report, whatever it says of
    // the hand: a player may leave while an end is on show.
    m_playersSeated = static_cast<int>(data.tableUsers.size());
    m_seats.show(table::ownRowFirst(data.tableUsers, session().id));
    // A report of a hand that is over belongs to a hand that is gone: it leaves the figures of the hand in
    // play, which the call and the raise are reckoned from.
    const bool dealing = m_phase != Phase::Waiting && m_phase != Phase::CountingDown;
    // While waiting or counting down there is no hand to protect, and each report is taken. In
    // Playing and Ending only news may replace m_gameData.
    if (dealing && m_games.judge(data.activeGameId, data.gameStatus) != table::GamesSeen::Report::News)
        return;
    m_gameData = std::move(data);

    if (m_phase == Phase::Waiting)
        return waitForPlayers();
    // The data is already stored at this point, but nothing of the hand is drawn until the
    // countdown is over.
    if (m_phase == Phase::CountingDown)
        return;
    showHand();
    showTurn();
    // While an end is on show, reports are still drawn, but they must not reach endHand again: a
    // second routine would clear the table under the first.
    if (m_phase == Phase::Ending)
        return;
    m_games.note(m_gameData.activeGameId, m_gameData.gameStatus);
    if (m_gameData.gameStatus == table::GameStatus::Ended) {
        m_games.endShown();
        endHand();
    }
}

void PokerGameSocketManager::waitForPlayers()
{
    // A lone player starts no timer. The phase stays Waiting, so the next report comes back here
    // and counts again.
    if (m_playersSeated < 2)
        m_waiting = true;
    else
        startGameDelay();
}

Routine PokerGameSocketManager::startGameDelay()
{
    // Set ahead of the first wait, so that reports arriving during it do not start a second
    // countdown.
    m_phase = Phase::CountingDown;
    co_await wait(2s);
    m_waiting = false;
    m_counting = true;
    // Shows 5 down to 1, a second each. With the two seconds before, the request goes out about
    // seven seconds after the countdown began.
    for (int count = 5; count > 0; --count) {
        m_count = count;
        co_await wait(1s);
    }
    if (m_link.disconnected()) {
        m_phase = Phase::Waiting; // nobody would hear it: the status after the next join starts over
        co_return;
    }
    // The phase changes before the request is sent, so that the reports of the new hand are drawn
    // and not held back as during the countdown.
    m_phase = Phase::Playing;
    m_link.send("start-game",
                {{"blind_1", services().handOffs.poker.blind1Value}, {"table_id", m_link.tableId()}});
}

void PokerGameSocketManager::showHand()
{
    // A seat in the hand shows what its player has put in, and the packed mark if they gave up.
    // Other seats show the waiting mark while a hand has players, and no mark otherwise.
    for (int seat = 0; seat < seatCount; ++seat) {
        const auto *player = m_gameData.player(m_seats.at(seat)->userId());
        m_standings.update(seat, [&](table::Standing &standing) {
            if (player)
                standing = {player->packed ? table::Standing::packed : QString(), player->totalAmount};
            else
                standing = {m_gameData.gameUsers.isEmpty() ? QString() : table::Standing::waiting};
        });
    }
    dealTo([this](const QString &userId) { return m_gameData.player(userId); });
    showMiddleCards();
    turnUp(ownSeat, m_gameData.cards);
    m_pot = "Total Bet: " + formatNumber(m_gameData.gameAmount);

    if (m_gameData.cards.isEmpty())
        return;
    // If a card name cannot be read, the last evaluation stands, and the next move is sent with
    // it.
    m_evaluation = evaluateCards(m_gameData.cards + m_gameData.middleCards).value_or(m_evaluation);
    m_typeText = labelOf(m_evaluation.rank);
}

void PokerGameSocketManager::showMiddleCards()
{
    // The middle cards use the places that follow the last seat, one after the other from
    // placeOf(seatCount, 0). Rows beyond the fifth are ignored.
    const QStringList cards = m_gameData.middleCards.mid(0, middleCardCount);
    QList<int> places(cards.size());
    std::iota(places.begin(), places.end(), placeOf(seatCount, 0));
    m_deal.dealTo(places, 200ms, 400ms);
    turnUp(seatCount, cards);
}

void PokerGameSocketManager::showTurn()
{
    // In a finished hand nobody has the turn, even if the report still names a player. The empty
    // id also turns off both call and check.
    const bool isOver = m_phase == Phase::Ending || m_gameData.gameStatus == table::GameStatus::Ended;
    const QString chaal = isOver ? QString() : m_gameData.chaal;
    m_seats.setChaal(chaal);
    // On the player's own turn `check` decides which of the two is offered: 0 for call, 1 for
    // check. Any other value offers neither.
    m_canCall = isOwn(chaal) && m_gameData.check == 0;
    m_canCheck = isOwn(chaal) && m_gameData.check == 1;
    m_callText = "CALL " + formatNumber(m_gameData.tableAmount);
    const auto raise = m_gameData.fixedRaise();
    m_raiseText = raise ? "RAISE " + formatNumber(formatDecimal(*raise)) : "RAISE";
    // The slider has not moved, but the amount it is based on may have changed with the report, so
    // its text is worked out again.
    sliderRaise(slider());
}

Routine PokerGameSocketManager::endHand()
{
    m_phase = Phase::Ending;
    // The hands come from the report of the end, so this must run before clearHand takes the cards
    // away.
    for (const auto &player : std::as_const(m_gameData.gameUsers))
        turnUp(m_seats.indexOf(player.userId), player.cards);
    showWinner(m_gameData.winnerUserId);
    co_await wait(2s);

    clearHand();
    m_pot = QString();
    m_evaluation = {};
    m_phase = Phase::Waiting;
    // The count of seated players is kept up to date during the wait, so somebody who left
    // meanwhile is not counted for the next hand.
    waitForPlayers();
}

void PokerGameSocketManager::sliderRaise(double value)
{
    m_slider = value;
    const auto amount = m_gameData.sliderRaise(value);
    m_sliderText = amount ? QString::number(*amount, 'f', 2) : QString();
}

void PokerGameSocketManager::chaal(ChaalType type, std::optional<double> amount)
{
    // Raises come without an amount if the figure they are based on is no number, and then nothing
    // is sent. Check and call pass 0.
    if (!amount)
        return;
    m_link.socket().send("chaal", {{"user_id", session().id},
                                   {"plus", "0"},
                                   {"token", session().token},
                                   {"rule", QString::number(static_cast<int>(m_evaluation.rank))},
                                   {"value", QString::number(m_evaluation.value)},
                                   {"game_id", m_link.gameId()},
                                   {"chaal_type", QString::number(static_cast<int>(type))},
                                   {"amount", formatDecimal(*amount)}});
    // Ends the player's turn on screen right after the send, without waiting for the next report.
    if (m_seats.at(ownSeat)->timer()->isChaal())
        m_seats.setChaal({});
}

} // namespace poker
