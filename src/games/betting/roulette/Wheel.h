#pragma once

#include <QList>

#include <chrono>

// The wheel and the ball as plain mechanics. Angles are degrees, clockwise from the far side of the table.
namespace roulette {

inline constexpr std::chrono::duration<double> physicsStep{0.02};

struct Wheel {
    static constexpr double speed = -0.3; // a step

    static Wheel european();
    static Wheel american();

    bool isEuropean() const { return numbers.size() == 37; }
    int payoutBase() const { return int(numbers.size()) - 1; }
    // Where the ball comes to rest for a number of this wheel.
    double markerAngle(int number) const;

    QList<int> numbers; // clockwise
    int firstPocket = 0;
    double angle = 0;
};

class BallManager
{
public:
    enum class State { Resting, Circling, Slowing, Homing, Dropping };

    State state() const { return m_state; }
    double angle() const { return m_angle; }
    double angularSpeed() const { return m_angularSpeed; }
    // From 0 on the track to 1 in the pocket, `ahead` of a step from now.
    double descent(double ahead = 0) const;

    void startSpin();
    void findNumber(int number);
    // One physics step, after the wheel has taken its own.
    void step(const Wheel &wheel);

private:
    void enter(State state);

    State m_state = State::Resting;
    int m_steps = 0; // in this state
    int m_number = 0;
    double m_angle = 180;
    double m_angularSpeed = 0;
};

} // namespace roulette
