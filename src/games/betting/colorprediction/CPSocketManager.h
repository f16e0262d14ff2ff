#pragma once

#include "games/betting/Round.h"

namespace colorprediction {

// Color Prediction on a wheel of thirteen segments.
class CPSocketManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(double, angle)   // of the wheel, in degrees clockwise
    SHOWN(QString, result) // while the wheel stands on it

public:
    explicit CPSocketManager(const Services &services);

private:
    Routine reveal(betting::Status round) override;
    Routine idle();
    Routine stopOn(qsizetype segment);

    Routine m_turning;
};

} // namespace colorprediction
