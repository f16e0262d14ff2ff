#pragma once

#include "games/ludo/OnlineTurns.h"
#include "games/ludo/TableClient.h"

namespace ludo {

// The online table: after the waiting room come the seats, the turns and the winner panel.
class LudoSocketManager final : public ludo::TableClient
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(table::Seats, seats)
    SHOWN_PART(ludo::OnlineTurns, turns)
    SHOWN(bool, seated)
    SHOWN(int, ownSeat, -1)
    SHOWN(bool, ended)
    SHOWN(QString, winnerName)
    SHOWN(QUrl, winnerPicture)
    SHOWN_LIST(ludo::PlayerCard, losers)

public:
    explicit LudoSocketManager(const Services &services);

    void leave() override { m_link.leave(); }

private:
    void follow(const LudoMainResponseData &state) override;
    void setUpSeats();
    void showWinner();

    table::Seats m_seats{this, 4};
    OnlineTurns m_turns{this, m_link, m_seats};
    LudoMainResponseData m_gameData;
};

} // namespace ludo
