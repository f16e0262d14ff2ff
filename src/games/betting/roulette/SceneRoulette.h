#pragma once

#include "games/betting/roulette/BetPool.h"
#include "games/betting/roulette/CameraController.h"
#include "games/betting/roulette/WheelDrive.h"
#include "games/betting/roulette/WinSequence.h"

namespace roulette {

// What one bet area shows. Its row is its code.
struct ChipStack {
    Q_GADGET
    Q_PROPERTY(QRectF place MEMBER place)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(int chip MEMBER chip)
    Q_PROPERTY(bool won MEMBER won)
    Q_PROPERTY(bool lit MEMBER lit)

public:
    QRectF place;
    double value = 0;
    int chip = 0;     // none if 0
    bool won = false; // it is about to slide off the table
    bool lit = false;

    bool operator==(const ChipStack &) const = default;
};

// The 3D table and its own picture of the round: stacks, tally, wheel, camera and result. It sends nothing.
class SceneRoulette : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString minBet READ minBet CONSTANT)
    Q_PROPERTY(QString maxBet READ maxBet CONSTANT)
    SHOWN_LIST(roulette::ChipStack, stacks)
    SHOWN(double, collected) // how far the winning stacks have slid, 0 to 1
    SHOWN(QString, textBalance)
    SHOWN(QString, textBet)
    SHOWN(bool, betsEnabled, true)
    SHOWN(bool, spinning) // until the ball has landed
    SHOWN(bool, canUndo)
    SHOWN(bool, rebetOffered)
    SHOWN(double, limitFlash)
    SHOWN(QString, toolTip)
    SHOWN(QPointF, pointedPlace) // the middle of the area under the pointer
    SHOWN_PART(roulette::AudioManager, sounds)
    SHOWN_PART(roulette::WheelDrive, wheel)
    SHOWN_PART(roulette::CameraController, camera)
    SHOWN_PART(roulette::WinSequence, result)

public:
    SceneRoulette(Controller *owner, Wheel wheel);

    QString minBet() const { return QString::number(m_pool.limits.min, 'f', 1); }
    QString maxBet() const { return QString::number(m_pool.limits.max, 'f', 1); }

    Q_INVOKABLE static int codeAt(QPointF point);
    Q_INVOKABLE static QList<int> ghostChips(int value) { return ghostStack(value).value_or(QList<int>()); }
    // -1 for no area.
    Q_INVOKABLE void pointAt(int code);
    Q_INVOKABLE void onButtonClear();
    Q_INVOKABLE void onButtonUndo();
    Q_INVOKABLE void onButtonRebet() { m_rebetOffered = false; }
    Q_INVOKABLE void blockBets();
    Q_INVOKABLE void releaseBets();

    // Gives the number by which the tap can be taken back; -1 if it stacked nothing.
    int applyBet(int code, int value);
    // The stake returns at once; its chip stays for `linger`.
    Routine takeBack(int tap, Seconds linger);
    // Stacks the last round's bets again, one a frame.
    Routine rebet();

    Routine enableBets();
    void onButtonRoll(WheelDrive::Winning winning);
    // Gives back whatever the ball has not settled, and frees every area for the next round.
    void reset();

private:
    void setResult(int number);
    Routine collectWinners();
    Routine flashLimits();
    void clearBets();
    void removeStacks();
    void setStack(int code, double value, bool won = false);
    void redraw();

    BetPool m_pool;
    int m_lastTap = 0;
    int m_pointed = -1;
    bool m_gameStarted = false; // from the spin to the next opening
    bool m_menuOn = false;

    AudioManager m_sounds{this};
    WheelDrive m_wheel;
    CameraController m_camera{this};
    WinSequence m_result{this};
};

} // namespace roulette
