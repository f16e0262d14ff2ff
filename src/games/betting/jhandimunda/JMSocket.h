#pragma once

#include "games/betting/Round.h"

namespace jhandimunda {

struct RolledDie {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int location MEMBER location)
    Q_PROPERTY(double flight MEMBER flight)

public:
    QString symbol;
    int location = 0;  // one of the six on its symbol's spot
    double flight = 0; // 0 in the bowl, 1 at its location

    bool operator==(const RolledDie &) const = default;
};

class JMSocket : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_LIST(RolledDie, dice)

public:
    explicit JMSocket(const Services &services);

private:
    Routine reveal(betting::Status round) override;
    Routine moveObjectsSequentially(QStringList symbols);
    Routine settle(QString roundId);
};

} // namespace jhandimunda
