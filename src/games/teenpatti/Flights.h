#pragma once

#include "app/Controller.h"

namespace teenpatti {

// Something on its way between a seat and the pot.
struct Flight {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(int seat MEMBER seat)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(double travel MEMBER travel)
    Q_PROPERTY(double size MEMBER size)

public:
    int id = 0;
    QString kind; // "chip", "tag" or "card"
    int seat = 0;
    QString text;
    double travel = 0; // 0 at the seat, 1 at the pot
    double size = 1;

    bool operator==(const Flight &) const = default;
};

// All that flies over a Teen Patti table, apart from the deal.
class Flights : public Controller
{
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN_LIST(teenpatti::Flight, flights)

public:
    using Controller::Controller;

    // A chip grows out of the seat and flies to the pot. It is gone a second after it came, landed or not.
    Routine stake(int seat);
    // The name of a move stands by the seat, then shrinks to half its size on its way to the pot.
    Routine announce(int seat, QString text);
    // A packed hand's backs are thrown in, one after another.
    Routine throwIn(int seat);
    // The pot's chip glides to the seat, and grows.
    Routine payOut(int seat);

private:
    Routine growAndFly(int chip);
    Routine throwCard(int seat);
    int add(Flight flight);
    Routine move(int id, Seconds duration, double Flight::*member, double to,
                 QEasingCurve easing = QEasingCurve::Linear);
    qsizetype rowOf(int id) const;
    void remove(int id);

    int m_lastId = 0;
};

} // namespace teenpatti
