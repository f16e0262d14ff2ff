/*
 * Keeps the chips in the air and those lying on the table, and moves them from one list to the
 * other as time passes. Launching a chip starts a routine that runs once a frame until no flight
 * is left, and signals the view each time.
 */
#include "games/betting/Chips.h"

namespace betting {

void Chips::throwChip(int value, const QString &from, const QString &spot, Seconds duration, Landing landing)
{
    const int point = landing == Landing::Piled ? pile : m_random.range(0, landingPoints - 1);
    launch({value, {indexOf(from)}, {indexOf(spot), point}, clock().now() + delay, duration});
}

void Chips::sendBack(const QString &spot, const std::function<QString()> &seat)
{
    const int index = indexOf(spot);
    const auto inbound = [index](const Flight &flight) { return flight.to.place == index; };
    // Chips still on their way here are landed early, so that they go back with the rest.
    for (const Flight &flight : m_flights) {
        if (inbound(flight))
            land(flight);
    }
    std::erase_if(m_flights, inbound);

    const auto there = [index](const Lying &chip) { return chip.at.place == index; };
    for (const Lying &chip : m_lying) {
        if (there(chip))
            launch({chip.value, chip.at, {indexOf(seat())}, clock().now() + delay, 1s});
    }
    std::erase_if(m_lying, there);
    std::erase_if(m_uppermost, there);
}

void Chips::clear()
{
    m_flights.clear();
    m_lying.clear();
    m_uppermost.clear();
    // With no flights there may be no routine running to tell the view, so this does.
    emit moved();
}

qsizetype Chips::countAt(const QString &place) const
{
    // A name not met before gives -1, which matches no chip, so the count is 0.
    const qsizetype index = m_places.indexOf(place);
    return std::count_if(m_flights.begin(), m_flights.end(), [=](auto &f) { return f.to.place == index; }) +
           std::count_if(m_lying.begin(), m_lying.end(), [=](auto &chip) { return chip.at.place == index; });
}

int Chips::indexOf(const QString &place)
{
    // Names are added and not removed, even by clear(), so the indexes held in positions stay
    // valid.
    if (!m_places.contains(place))
        m_places.append(place);
    return static_cast<int>(m_places.indexOf(place));
}

void Chips::launch(const Flight &flight)
{
    // The flight must be in the list first, as fly() ends at once on an empty one.
    m_flights.push_back(flight);
    if (!m_flying.isRunning())
        m_flying = fly();
}

Routine Chips::fly()
{
    while (!m_flights.empty()) {
        co_await nextFrame();
        const auto arrived = [now = clock().now()](const Flight &flight) {
            return now >= flight.leavesAt + flight.duration;
        };
        for (const Flight &flight : m_flights) {
            // A returning chip is not landed, just erased below, and so vanishes at its seat.
            if (arrived(flight) && !flight.isReturn())
                land(flight);
        }
        std::erase_if(m_flights, arrived);
        emit moved();
    }
}

void Chips::land(const Flight &flight)
{
    // The new chip replaces the one on its point and goes to the end, so it is drawn last.
    std::erase_if(m_uppermost, [&](const Lying &chip) {
        return chip.at.place == flight.to.place && chip.at.point == flight.to.point;
    });
    m_uppermost.push_back({flight.value, flight.to});
    m_lying.push_back({flight.value, flight.to});
}

} // namespace betting
