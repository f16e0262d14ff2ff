#pragma once

#include "games/table/Seats.h"
#include "games/table/TableLink.h"
#include "platform/Audio.h"
#include "ui/table/CardDeal.h"

namespace table {

// A seat's part in the hand.
struct Standing {
    Q_GADGET
    Q_PROPERTY(QString mark MEMBER mark)
    Q_PROPERTY(QString bet MEMBER bet)

public:
    static inline const QString blind = "Blind";
    static inline const QString seen = "Seen";
    static inline const QString packed = "Packed";
    static inline const QString waiting = "Waiting";

    QString mark; // one of the above, or none
    QString bet;

    bool operator==(const Standing &) const = default;
};

// A table of five that plays hand after hand for a pot, as Teen Patti and poker do.
class PotTable : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(table::TableLink, link)
    SHOWN_PART(table::Seats, seats)
    SHOWN_PART(CardDeal, deal)
    SHOWN_LIST(table::Standing, standings)
    SHOWN(int, handSize)
    SHOWN(bool, waiting) // for other players
    SHOWN(bool, counting)
    SHOWN(int, count)
    SHOWN(QString, pot)
    SHOWN(int, winnerSeat, -1)

public:
    static constexpr int seatCount = 5;
    static constexpr int ownSeat = 0;

    void leave() override { m_link.leave(); }

    // A card's place in the deal. The middle of the table counts as the seat after the last.
    int placeOf(int seat, int card) const { return seat * handSize() + card; }

protected:
    PotTable(const Services &services, Protocol protocol, int handSize);

    bool isOwn(const QString &userId) const { return userId == session().id; }
    void playSound(AudioSource source, Clip clip) const;

    // A card at a time round the table. Nobody is dealt twice in a hand.
    void dealTo(const std::function<bool(const QString &userId)> &isPlaying);
    void dealToEverybody();
    void turnUp(int seat, const QStringList &cards);
    void showWinner(const QString &userId);
    void clearHand();

    TableLink m_link;
    Seats m_seats{this, seatCount};
    CardDeal m_deal{clock()};
};

} // namespace table
