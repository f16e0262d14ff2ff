#include "table/PotTable.h"

namespace practice {

QJsonObject PotTable::startGame(const Json &)
{
    if (m_hand && !m_hand->isOver()) {
        trigger();
        return refusal("Active Game is Going On");
    }
    if (wallet(playerSeat()) < entryStake()) {
        dismiss();
        return refusal("Insufficient Wallet Amount");
    }

    QStringList ids;
    // With five seats and m_firstSeat at 6, the order is 1, 2, 3, 4, 0; empty seats then drop out.
    for (int offset = 0; offset < seatCount(); ++offset)
        ids.append(sitter((m_firstSeat + offset) % seatCount()).id);
    ids.removeAll("0");
    if (ids.size() < 2)
        return refusal("Minimum 2 Players Required to Start the Game");

    ++m_firstSeat;
    // Comes before the deal, so that whatever the hand charges is booked under the new game.
    newGameId();
    m_hand = &deal(ids, [this](const QString &id, double amount) { return debit(seatOf(id), amount); });
    proceed();
    return success({{"game_id", gameId().toInt()}});
}

QJsonObject PotTable::pack(const Json &)
{
    return moved(m_hand && m_hand->pack(playerId()));
}

QJsonObject PotTable::moved(bool allowed)
{
    if (!allowed) {
        trigger();
        return refusal("Invalid Move");
    }
    proceed();
    return success();
}

QJsonObject PotTable::state() const
{
    if (!m_hand)
        return {{"game_status", 0}};
    QJsonObject members = handState();
    members.insert("game_status", m_hand->isOver() ? 2 : 1);
    members.insert("game_amount", money(m_hand->pot()));
    members.insert("winner_user_id", m_hand->winners().value(0));
    return members;
}

void PotTable::turnRanOut(int)
{
    m_hand->timeOut();
    proceed();
}

void PotTable::proceed()
{
    m_thinking.stop();
    if (m_hand->isOver()) {
        stopTurn();
        // Paid before the seats change, as seatOf() cannot find a rival who has left. A pot of 300
        // with two winners gives each 150.
        for (const QString &id : m_hand->winners())
            credit(seatOf(id), m_hand->pot() / m_hand->winners().size());
        changeSeats();
        return trigger();
    }
    startTurn(seatOf(m_hand->turn()));
    if (m_hand->awaited() != playerId())
        m_thinking = think(m_hand->awaited());
}

// The id is taken by value because the routine outlives the call that started it.
Routine PotTable::think(QString id)
{
    co_await wait(Seconds(random().real(1.3, 2.6)));
    playStandIn(id);
    proceed();
}

} // namespace practice
