#include "games/betting/roulette/Wheel.h"

#include <cmath>

namespace roulette {

namespace {

using namespace std::chrono_literals;

constexpr double launchSpeed = 5;
constexpr double homingSpeed = 1.5;
constexpr double slowingSteps = 5s / physicsStep;
constexpr double dropSteps = 1.3s / physicsStep;

} // namespace

Wheel Wheel::european()
{
    return {{0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
             5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26},
            180};
}

Wheel Wheel::american()
{
    return {{37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2,
             0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1},
            0};
}

double Wheel::markerAngle(int number) const
{
    const auto wholeDegrees = numbers.indexOf(number) * 360 / numbers.size() + firstPocket;
    return angle + double(wholeDegrees);
}

double BallManager::descent(double ahead) const
{
    if (m_state == State::Dropping)
        return std::min(1.0, (m_steps + ahead) / dropSteps);
    return m_state == State::Resting ? 1 : 0;
}

void BallManager::startSpin()
{
    m_angle = 0;
    m_angularSpeed = launchSpeed;
    enter(State::Circling);
}

void BallManager::findNumber(int number)
{
    m_number = number;
    enter(State::Slowing);
}

void BallManager::step(const Wheel &wheel)
{
    ++m_steps;
    m_angle += m_angularSpeed;
    // How far the pocket lies ahead of the ball, in half turns.
    const double gap = std::remainder(wheel.markerAngle(m_number) - m_angle, 360) / 180;

    switch (m_state) {
    case State::Circling:
        break;
    case State::Slowing:
        m_angularSpeed = std::lerp(homingSpeed, launchSpeed, std::pow(1 - m_steps / slowingSteps, 2));
        if (m_steps >= slowingSteps)
            enter(State::Homing);
        break;
    case State::Homing:
        // A pocket that is already nearer leaves no room for the bounces, and waits for the next lap.
        if (gap <= 0.2 && gap > 0.18)
            enter(State::Dropping);
        break;
    case State::Dropping:
        m_angularSpeed = 2 * gap;
        if (gap <= 0.01)
            enter(State::Resting);
        break;
    case State::Resting:
        // Carried by the wheel, and rolling the last degree to the bottom of the pocket.
        m_angularSpeed = Wheel::speed + 30 * gap;
        break;
    }
}

void BallManager::enter(State state)
{
    m_state = state;
    m_steps = 0;
}

} // namespace roulette
