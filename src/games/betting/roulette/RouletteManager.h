#pragma once

#include "games/betting/Round.h"
#include "games/betting/roulette/SceneRoulette.h"

namespace roulette {

// The server's picture of the round, which alone moves money. The table keeps its own beside it.
class RouletteManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(int, staked) // all that the server has booked this round, whatever the table's stacks show
    SHOWN(bool, exitPanel)
    SHOWN(QStringList, lastWinning)
    SHOWN_PART(roulette::SceneRoulette, table)

public:
    explicit RouletteManager(const Services &services, Wheel wheel = Wheel::european());

    void placeBet(const QString &code) override;
    Q_INVOKABLE void exit();
    Q_INVOKABLE void backToGame();
    Q_INVOKABLE void disconnectToMain();
    Q_INVOKABLE void quitGame();

signals:
    void betAccepted(const QString &label);

protected:
    Routine reveal(betting::Status round) override;
    void onStatus(const betting::Status &status) override;
    void openBetting() override;

private:
    Routine bet(betting::Bet bet);
    void showStaked();

    SceneRoulette m_table;
    betting::Status m_spun; // the last status of the round that the wheel plays
    QString m_stackedRound; // the round of the stacks on the table
    bool m_canBet = false;
};

} // namespace roulette
