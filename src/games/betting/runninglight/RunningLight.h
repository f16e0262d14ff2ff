#pragma once

#include "games/betting/Round.h"

namespace runninglight {

// A game of eight spots, "1" to "8", with a light that runs round them and stops on the winner.
class RunningLight : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(int, currentIndex, -1) // the light that is lit, counted from 0; -1 for none

public:
    struct Description {
        QString event;
        QString group;      // of the API's paths
        QStringList totals; // the status member of each spot's total
    };

    RunningLight(const Services &services, const Description &description);

private:
    Routine reveal(betting::Status round) override;
    Routine highlightSequence(QString result);
};

} // namespace runninglight
