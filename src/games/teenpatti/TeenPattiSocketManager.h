#pragma once

#include "games/table/InviteWithCode.h"
#include "games/teenpatti/Flights.h"
#include "games/teenpatti/TPSocketManager.h"

#include <QSet>

namespace teenpatti {

// A Teen Patti table, public or private: hand after hand of countdown, deal, moves and winner.
class TeenPattiSocketManager : public teenpatti::TPSocketManager
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(teenpatti::Flights, flights)
    SHOWN_PART(table::InviteWithCode, invitation)
    SHOWN(QString, info)
    SHOWN(QStringList, limits)
    SHOWN(bool, ownTurn)
    SHOWN(bool, blind, true)
    SHOWN(QString, stake)
    SHOWN(QString, doubledStake)
    SHOWN(bool, canSee)
    SHOWN(bool, offersSideShow) // in place of a show
    SHOWN(bool, sideShowAsked)
    SHOWN(QString, sideShowAsker)

public:
    explicit TeenPattiSocketManager(const Services &services);

    void leave() override { m_link.leave(); }

    Q_INVOKABLE void chaal(bool doubled);
    Q_INVOKABLE void seeGame() { m_link.send("see-card"); }
    Q_INVOKABLE void pack();
    Q_INVOKABLE void showGame() { m_link.send("show-game"); }
    Q_INVOKABLE void gameSideShow();
    Q_INVOKABLE void answerSideShow(bool accepted);

private:
    enum class Phase { CountingDown, Playing, Ending };

    // What the restart forgets.
    struct Hand {
        TPGameResponseData status;
        QStringList idToPlay; // whose turns have begun, in order
        QSet<int> chipsDue;   // seats that have had the turn and not yet flown its chip
        bool bootPaid = false;
        bool seen = false;
        bool clickedPack = false;
    };

    // TeenPattiSocketManager.cpp: the cycle of hands, and the player's moves
    void joinAnswered(const table::SocketResponse &reply) override;
    Routine startGameDelay();
    Routine countDown();
    void startGame();
    Routine endHand(TPGameResponseData ended);
    void beginTurn(int seat);
    void endTurn(int seat);
    void chaalAnim(int seat);
    void flyChip(int seat);

    // Redraw.cpp
    void redraw(const TPGameResponseData &status) override;
    void showTableTexts(const TPGameResponseData &status);
    void showButtons(const TPGameResponseData &status);
    void promptForSideShow(const TPGameResponseData &status);
    void revealSideShow(const TPGameResponseData &status);
    void showStandings(const TPGameResponseData &status);
    QString markOf(const QString &userId, const TPGameResponseData &status) const;

    Flights m_flights{this};
    table::InviteWithCode m_invitation;
    Phase m_phase = Phase::CountingDown;
    Routine m_cycle;
    Hand m_hand;
    table::GamesSeen m_games;
    bool m_sideShowPrompted = false;
    QString m_revealedSideShowId;
};

} // namespace teenpatti
