#pragma once

#include "platform/Random.h"
#include "platform/Scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace betting {

// The names by which a view's ChipPlace items stand for where chips start and end.
namespace place {
inline const QString player = "player";
inline const QString crowd = "crowd";
inline QString bot(int seat)
{
    return "bot." + QString::number(seat);
}
inline QString button(int value)
{
    return "chip." + QString::number(value);
}
inline QString spot(const QString &code)
{
    return "spot." + code;
}
} // namespace place

// Every chip on the table, lying or in the air. It knows places by name; ChipLayer knows where they are.
class Chips : public QObject, public Scope
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr int landingPoints = 48;
    static constexpr int centre = -1;
    static constexpr int pile = -2; // lies where `centre` is, but is a landing point
    static constexpr Seconds delay = 500ms;

    // Where on its spot a chip lands.
    enum class Landing {
        Scattered, // at one of the landing points, drawn at random
        Piled,     // on `pile`, above the chips before it
    };

    struct Position {
        int place = 0; // an index into places()
        int point = centre;
    };

    struct Flight {
        int value = 0;
        Position from;
        Position to;
        Seconds leavesAt{};
        Seconds duration{};

        bool isReturn() const { return to.point == centre; }
    };

    struct Lying {
        int value = 0;
        Position at;
    };

    Chips(Clock &clock, Random &random) : Scope(clock), m_random(random) {}

    // The chip appears at `from` after the delay, and flies to a landing point of `spot`.
    void throwChip(int value, const QString &from, const QString &spot, Seconds duration = 1s,
                   Landing landing = Landing::Scattered);
    // Every chip of `spot` flies to the seat named for it and vanishes there.
    void sendBack(const QString &spot, const std::function<QString()> &seat);
    void clear();

    // Chips that lie at a place or are on their way to it.
    qsizetype countAt(const QString &place) const;

    const QStringList &places() const { return m_places; }
    const std::vector<Flight> &flights() const { return m_flights; }
    // The top chip of each landing point, in the order they landed. It hides all below it.
    const std::vector<Lying> &uppermost() const { return m_uppermost; }

signals:
    void moved();

private:
    int indexOf(const QString &place);
    void launch(const Flight &flight);
    Routine fly();
    void land(const Flight &flight);

    Random &m_random;
    QStringList m_places;
    std::vector<Flight> m_flights;
    std::vector<Lying> m_lying;
    std::vector<Lying> m_uppermost;
    Routine m_flying;
};

} // namespace betting
