#pragma once

#include "app/Controller.h"
#include "games/betting/Chips.h"
#include "games/betting/Game.h"
#include "games/betting/Records.h"

#include <QImage>

namespace betting {

struct BotSeat {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString coin MEMBER coin)
    Q_PROPERTY(QImage face MEMBER face)
    Q_PROPERTY(bool taken MEMBER taken)

public:
    QString name;
    QString coin;
    QImage face;
    bool taken = false;

    bool operator==(const BotSeat &) const = default;
};

// The bots on the seats and the crowd behind them. They are the client's own show: nothing is sent.
class SimulatedPlayers : public Controller
{
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN_LIST(BotSeat, seats)
    SHOWN(bool, crowdBusy)

public:
    // Their chains run for as long as `mayBet` holds.
    SimulatedPlayers(Controller *owner, const Game &game, Chips &chips, std::function<bool()> mayBet);

    void seat(const QList<BotUser> &bots);
    void seat(int seat, const QString &name, const QString &coin);
    Routine downloadFace(int seat, QString picture);
    // Somebody else's picture, which never becomes the player's own. Null if it may not be shown.
    Task<QImage> downloadPicture(QString name);

    // Starts one more bot chain, and a crowd chain if the crowd has been woken since its last burst.
    void startChains();
    void wakeCrowd() { m_online = false; }
    void restCrowd() { m_crowdBusy = false; }

private:
    Routine aiBet();
    Routine onlineBet();
    int anyChip();

    const Game &m_game;
    Chips &m_chips;
    std::function<bool()> m_mayBet;
    bool m_online = false;
};

} // namespace betting
