#pragma once

#include "games/betting/Round.h"
#include "games/betting/roulette/SceneRoulette.h"

namespace roulette {

// The amount of a booked bet, on its way up from the player's seat.
struct BetLabel {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(double rise MEMBER rise)

public:
    int number = 0;
    QString text;
    double rise = 0; // 0 at the seat, 1 at the top, where it has faded

    bool operator==(const BetLabel &) const = default;
};

// The server's picture of the round, which alone moves money. The table keeps its own beside it.
class RouletteManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(int, staked) // all that the server has booked this round, whatever the table's stacks show
    SHOWN(bool, exitPanel)
    SHOWN(QStringList, lastWinning)
    SHOWN_PART(roulette::SceneRoulette, table)
    SHOWN_LIST(roulette::BetLabel, betLabels)

public:
    explicit RouletteManager(const Services &services, Wheel wheel = Wheel::european());

    void placeBet(const QString &code) override;
    Q_INVOKABLE void exit();
    Q_INVOKABLE void backToGame();
    Q_INVOKABLE void disconnectToMain();
    Q_INVOKABLE void quitGame();

protected:
    Routine reveal(betting::Status round) override;
    void onStatus(const betting::Status &status) override;
    void openBetting() override;

private:
    Routine bet(betting::Bet bet);
    Routine floatLabel(QString text);
    void showStaked();

    SceneRoulette m_table;
    betting::Status m_spun; // the last status of the round that the wheel plays
    QString m_stackedRound; // the round of the stacks on the table
    Seconds m_nextLabel{};  // when the seat is clear for another label
    int m_labelsMade = 0;
    bool m_canBet = false;
};

} // namespace roulette
