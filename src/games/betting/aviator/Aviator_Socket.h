#pragma once

#include "games/betting/aviator/AviatorGameData.h"
#include "games/betting/aviator/BetHistory.h"
#include "games/betting/aviator/BetPanel.h"
#include "games/betting/aviator/YAxisMovement.h"
#include "platform/Audio.h"

namespace aviator {

// The crash game. The server counts down and announces each flight whole; the client flies it on its own
// clock.
class Aviator_Socket : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, wallet)
    SHOWN(QString, multiplier) // empty between flights
    SHOWN(QString, waitingText)
    SHOWN(bool, waiting, true)
    SHOWN_PART(aviator::YAxisMovement, flight)
    SHOWN_PART(aviator::BetPanel, firstPanel)
    SHOWN_PART(aviator::BetPanel, secondPanel)
    SHOWN_PART(aviator::BetHistory, allBets)
    SHOWN_PART(aviator::BetHistory, myBets)

public:
    explicit Aviator_Socket(const Services &services);

    Q_INVOKABLE void backToMainMenu();

private:
    void onConnected();
    void onGetAviatorTimer(const QString &seconds);
    void onNewMessage(const QString &payload);

    Routine fly(AviatorGameData game);
    void showFlight(const AviatorGameData &game, float elapsed);
    void burstFromServer(const AviatorGameData &game);
    Routine resetEverything();
    Routine countDown();
    void showCountdown(const QString &seconds);

    void onWalletMoved(int change);
    Routine updateData();
    void playSound(AudioSource source, Clip clip);
    std::array<BetPanel *, 2> panels() { return {&m_firstPanel, &m_secondPanel}; }

    BetPanel::Round m_round;
    QSet<double> m_announced; // the rounds that a "Game" event has announced
    QString m_time;           // the server's last timer
    // From take-off to the end of the countdown, which meanwhile alone writes the waiting text.
    bool m_gameStart = false;
    bool m_gameEmitted = false;
    Routine m_flying;
    Routine m_countdown;

    YAxisMovement m_flight{this};
    BetPanel m_firstPanel{this, m_round};
    BetPanel m_secondPanel{this, m_round};
    BetHistory m_allBets{this, BetHistory::Whose::All};
    BetHistory m_myBets{this, BetHistory::Whose::Mine};
    Socket m_socket = makeSocket();
};

} // namespace aviator
