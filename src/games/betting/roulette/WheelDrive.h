#pragma once

#include "games/betting/roulette/AudioManager.h"
#include "games/betting/roulette/Wheel.h"

#include <QVector3D>

#include <functional>

namespace roulette {

// Runs the wheel and the ball on the clock, in fixed steps whatever the frame rate.
class WheelDrive : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QList<int> numbers READ numbers CONSTANT)
    SHOWN(double, angle)     // of the first pocket
    SHOWN(QVector3D, ball)   // from the foot of the wheel's axis
    SHOWN(double, ballFloor) // the height of what is under the ball

public:
    WheelDrive(Controller *owner, Wheel wheel, AudioManager &sounds);

    const Wheel &wheel() const { return m_wheel; }
    QList<int> numbers() const { return m_wheel.numbers; }

    // Gives the round's number as the server has it by now.
    using Winning = std::function<QString()>;

    // The single-zero wheel goes to the number that `winning` gives when the ball is handed it, and without
    // such a pocket never lands. The other draws its own.
    void spin(Winning winning);

signals:
    void landed(int number);

private:
    Routine turn();
    void step();
    void show(double ahead);
    Routine sendBall(Winning winning);
    Routine bounceSound();

    Wheel m_wheel;
    BallManager m_ballManager;
    AudioManager &m_sounds;
    int m_result = 0;
};

} // namespace roulette
