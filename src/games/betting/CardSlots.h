#pragma once

#include "app/Controller.h"

namespace betting {

// Cards that lie face down and turn over together. A CardRow shows them.
class CardSlots : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game has its slots")
    SHOWN(QStringList, names)
    SHOWN(double, turn)

public:
    using Controller::Controller;

    // The other side comes into sight after `delay`.
    void turnUp(const QStringList &names, Seconds delay);
    void turnDown(Seconds delay = 0s);

private:
    Routine turnTo(double side, Seconds delay);

    Routine m_turning;
};

} // namespace betting
