#pragma once

#include "app/Controller.h"

namespace aviator {

// One of the two bet panels: an amount, and the one bet that it holds from placing to cash-out or crash.
class BetPanel : public Controller
{
    Q_OBJECT
    QML_CONTROLLER

public:
    enum class State {
        NoBet,
        BetPlaced,
        InFlight,
        Undecided, // the plane crashed while a cash-out or a cancel was on its way
    };
    Q_ENUM(State)

    // What the panels need to know of the round.
    struct Round {
        QString gameId; // the round that bets go to
        float multiplier = 1;
    };

    SHOWN(aviator::BetPanel::State, state, State::NoBet)
    SHOWN(bool, busy) // a request is on its way, and the panel sends no other
    SHOWN(int, amount, 10)
    SHOWN(QString, caption, "Bet \n10")
    SHOWN(QString, runningAmount)
    SHOWN(QString, notice)
    SHOWN(QString, result)
    SHOWN(bool, won)
    SHOWN(QString, floatingWin)
    SHOWN(double, floatingRise) // 0 to 1

public:
    BetPanel(Controller *owner, const Round &round);

    Q_INVOKABLE void fixedAmount(int chip);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void putBetButton();
    Q_INVOKABLE void cancelBetButton();
    Q_INVOKABLE void redeemButton();

    void takeOff();
    void followMultiplier();
    void crash();

signals:
    // `change` is what the panel can tell of it before the server's figure is fetched.
    void walletMoved(int change);

private:
    void stepTo(qint64 amount);
    Task<Reply<Json>> request(QString action, Fields fields);
    Routine putBet();
    Routine cancelBet();
    Routine redeemBet();
    void showNotice(const QString &text);
    void showResult(const QString &text, bool won);
    void lose();
    Routine moveAndFade(QString amount);

    const Round &m_round;
    int m_step = 10;
    int m_bet = 0;
    QString m_betId;
    Routine m_noticeEnd;
    Routine m_resultEnd;
    Routine m_floating;
};

} // namespace aviator
