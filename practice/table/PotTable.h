#pragma once

#include "table/PotHand.h"
#include "table/SeatTable.h"

namespace practice {

// A table that plays hand after hand for a pot, each begun by the player's "start-game".
class PotTable : public SeatTable
{
public:
    using SeatTable::SeatTable;

    QJsonObject startGame(const Json &);
    QJsonObject pack(const Json &);

protected:
    // What the player must have to be dealt in.
    virtual double entryStake() const = 0;
    // `ids` are in the order of play. The hand must last until the next deal.
    virtual PotHand &deal(const QStringList &ids, PotHand::Charge charge) = 0;
    virtual void playStandIn(const QString &id) = 0;
    // The game's members of the status reply, once there is a hand.
    virtual QJsonObject handState() const = 0;

    const QString &playerId() const { return sitter(playerSeat()).id; }
    // Goes on with the hand after a move of the player's, and gives the reply to it.
    QJsonObject moved(bool allowed);

private:
    QJsonObject state() const override;
    void turnRanOut(int seat) override;
    void proceed();
    Routine think(QString id);

    PotHand *m_hand = nullptr;
    int m_firstSeat = 0;
    Routine m_thinking;
};

} // namespace practice
