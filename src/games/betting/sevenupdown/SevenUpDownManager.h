#pragma once

#include "games/betting/Round.h"

namespace sevenupdown {

class SevenUpDownManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, jarOut) // in the middle of the table, not at its resting place
    SHOWN(bool, shaking)
    SHOWN(int, sum) // of the last throw; 0 if there is none

public:
    explicit SevenUpDownManager(const Services &services);

private:
    Routine reveal(betting::Status round) override;
    Routine animateDice(int sum);
};

} // namespace sevenupdown
