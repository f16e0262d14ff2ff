#include "games/teenpatti/Flights.h"

#include <cmath>

namespace teenpatti {

namespace {

constexpr int growFrames = 10;

// A tag that heads for the pot covers, each frame, half the share of its second that has passed of the way
// still left: most of the gap closes in the first half. This is that path at 60 frames a second.
qreal approach(qreal progress)
{
    constexpr double framesPerSecond = 60;
    const double share = progress / 2;
    return 1 - std::exp(-2 * framesPerSecond * ((1 - share) * std::log1p(-share) + share));
}

} // namespace

Routine Flights::stake(int seat)
{
    const int chip = add({.kind = "chip", .seat = seat, .size = 0});
    Routine flight = growAndFly(chip);
    co_await wait(1s); // in the air or not
    flight.stop();
    remove(chip);
}

Routine Flights::growAndFly(int chip)
{
    // A step a frame, whatever the frame rate.
    for (int frame = 1; frame < growFrames; ++frame) {
        co_await nextFrame();
        m_flights.update(rowOf(chip), [&](Flight &flight) { flight.size = frame / (growFrames - 1.0); });
    }
    co_await nextFrame();
    co_await wait(500ms);
    co_await move(chip, 400ms, &Flight::travel, 1);
}

Routine Flights::announce(int seat, QString text)
{
    const int tag = add({.kind = "tag", .seat = seat, .text = text});
    co_await wait(1500ms);
    move(tag, 1s, &Flight::size, 0.5);
    QEasingCurve path;
    path.setCustomType(approach);
    co_await move(tag, 1s, &Flight::travel, 1, path);
    remove(tag);
}

Routine Flights::throwIn(int seat)
{
    for (int card = 0; card < 3; ++card) {
        co_await wait(500ms);
        throwCard(seat);
    }
}

Routine Flights::throwCard(int seat)
{
    const int card = add({.kind = "card", .seat = seat});
    move(card, 1s, &Flight::size, 0.3);
    co_await move(card, 1s, &Flight::travel, 1);
    remove(card);
}

Routine Flights::payOut(int seat)
{
    const int chip = add({.kind = "chip", .seat = seat, .travel = 1});
    move(chip, 1s, &Flight::size, 1.5, QEasingCurve::OutQuad);
    co_await move(chip, 1s, &Flight::travel, 0);
    remove(chip);
}

int Flights::add(Flight flight)
{
    flight.id = ++m_lastId;
    m_flights.append(flight);
    return flight.id;
}

Routine Flights::move(int id, Seconds duration, double Flight::*member, double to, QEasingCurve easing)
{
    const double from = flightsRows().value(rowOf(id)).*member;
    const auto step = [=, this](double part) {
        m_flights.update(rowOf(id), [&](Flight &flight) { flight.*member = std::lerp(from, to, part); });
    };
    return tween(duration, step, std::move(easing));
}

qsizetype Flights::rowOf(int id) const
{
    return std::ranges::find(flightsRows(), id, &Flight::id) - flightsRows().begin();
}

void Flights::remove(int id)
{
    // The others keep their delegates: a chip in the air is not redrawn as the tag that followed it.
    m_flights.removeIf([id](const Flight &flight) { return flight.id == id; });
}

} // namespace teenpatti
