/*
 * Declares the controller of the poker table, which QML drives through the invokable moves and the
 * server through polled reports. The two meet in m_gameData, from which raises are worked out, and
 * in m_evaluation, which is sent with check, call and raise.
 */
#pragma once

#include "games/poker/Evaluator.h"
#include "games/poker/Records.h"
#include "games/table/PotTable.h"

namespace poker {

// Where a player goes who has lost their seat. It leads on to the lobby.
inline const QString lostSeatScene = "RegisterLogin";

// The poker table: hand after hand of countdown, deal, moves and winner.
class PokerGameSocketManager : public table::PotTable
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, typeText)
    SHOWN(bool, canCall)
    SHOWN(bool, canCheck)
    SHOWN(QString, callText)
    SHOWN(QString, raiseText)
    SHOWN(double, slider) // 0 to 100
    SHOWN(QString, sliderText)

public:
    explicit PokerGameSocketManager(const Services &services);

    Q_INVOKABLE void check() { chaal(ChaalType::Check, 0); }
    Q_INVOKABLE void call() { chaal(ChaalType::Call, 0); }
    // The amount is worked out at the moment of the call from the last report that was kept, not
    // from the text on the button.
    Q_INVOKABLE void raise() { chaal(ChaalType::Raise, m_gameData.fixedRaise()); }
    Q_INVOKABLE void sliderRaise(double value);
    Q_INVOKABLE void sliderRaiseButton() { chaal(ChaalType::Raise, m_gameData.sliderRaise(slider())); }
    Q_INVOKABLE void pack() { m_link.send("pack-game", {{"timeout", "0"}}); }

private:
    // The phases run in a circle, from Ending back to Waiting. A countdown that ends without a
    // link also falls back to Waiting.
    enum class Phase { Waiting, CountingDown, Playing, Ending };
    // The numbers are sent to the server as `chaal_type`: 1, 2 and 3. Reordering them changes what
    // a move means.
    enum class ChaalType { Check = 1, Call, Raise };

    void joinAnswered(const table::SocketResponse &reply);
    void redraw(const Json &status);
    void waitForPlayers();
    Routine startGameDelay();
    void showHand();
    void showMiddleCards();
    void showTurn();
    Routine endHand();
    void chaal(ChaalType type, std::optional<double> amount);

    Phase m_phase = Phase::Waiting;
    PokerGameData m_gameData;
    // Updated even by reports that are too old to replace m_gameData, so the two may differ.
    int m_playersSeated = 0;
    table::GamesSeen m_games;
    Evaluation m_evaluation;
};

} // namespace poker
