/*
 * Runs the wheel and ball in fixed physics steps and works out where to draw them in each frame.
 * turn() loops from construction on, calling step() for the time that has passed and show() for
 * the remainder. spin() only sets the ball circling and leaves sendBall() to name the number
 * later. step() watches the ball's state, to start the bounce sounds and to emit landed.
 */
#include "games/betting/roulette/WheelDrive.h"

#include "platform/Log.h"
#include "platform/Random.h"

#include <QtMath>

namespace roulette {

namespace {

// They follow the bowl of WheelView.qml.
constexpr double trackRadius = 219;
constexpr double trackHeight = 32;
constexpr double pocketRadius = 123;
constexpr double pocketHeight = 12;
constexpr int jumps = 5;
constexpr double jumpHeight = 44;

} // namespace

WheelDrive::WheelDrive(Controller *owner, Wheel wheel, AudioManager &sounds)
    : Controller(owner), m_wheel(std::move(wheel)), m_sounds(sounds)
{
    turn();
}

void WheelDrive::spin(Winning winning)
{
    m_ballManager.startSpin();
    sendBall(std::move(winning));
}

Routine WheelDrive::sendBall(Winning winning)
{
    co_await wait(5s);
    // winning is called only after the wait, so a number that arrives during those five seconds
    // still counts.
    const QString number = m_wheel.isEuropean() ? winning() : QString::number(random().range(0, 37));
    m_result = parseInteger(number).value_or(-1);
    if (m_wheel.numbers.contains(m_result))
        m_ballManager.findNumber(m_result);
    else
        Log::check("The wheel has no pocket " + number);
}

Routine WheelDrive::turn()
{
    for (Seconds unspent{};; unspent += co_await nextFrame()) {
        // A frame of 50 ms gives two steps of 20 ms, and show() gets the other 10 ms as 0.5.
        for (; unspent >= physicsStep; unspent -= physicsStep)
            step();
        show(unspent / physicsStep);
    }
}

void WheelDrive::step()
{
    using enum BallManager::State;
    const BallManager::State before = m_ballManager.state();
    // The wheel moves first, because the ball measures its gap to the pocket's new place.
    m_wheel.angle += Wheel::speed;
    m_ballManager.step(m_wheel);
    if (before == Homing && m_ballManager.state() == Dropping)
        bounceSound();
    else if (before == Dropping && m_ballManager.state() == Resting)
        emit landed(m_result);
}

// Frames fall between steps, so everything is drawn `ahead` of a step further on.
void WheelDrive::show(double ahead)
{
    m_angle = std::fmod(m_wheel.angle + Wheel::speed * ahead + m_wheel.firstPocket, 360);

    const double descent = m_ballManager.descent(ahead);
    // Halfway down, inwards is 0.75: the radius is 147, the floor 17 and the jump 22, so the ball
    // is drawn at height 39.
    const double inwards = 1 - std::pow(1 - descent, 2);
    const double radius = std::lerp(trackRadius, pocketRadius, inwards);
    const double jump = jumpHeight * (1 - descent) * std::abs(std::sin(descent * jumps * std::numbers::pi));
    const double angle = qDegreesToRadians(m_ballManager.angle() + m_ballManager.angularSpeed() * ahead);
    m_ballFloor = std::lerp(trackHeight, pocketHeight, inwards);
    m_ball = QVector3D(float(radius * std::sin(angle)), float(-radius * std::cos(angle)),
                       float(*m_ballFloor + jump));
}

Routine WheelDrive::bounceSound()
{
    for (int jump = 0; jump < jumps; ++jump) {
        co_await wait(300ms);
        m_sounds.soundPlay(AudioManager::Sound::Bounce);
    }
}

} // namespace roulette
