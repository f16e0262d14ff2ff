#pragma once

#include "app/Controller.h"
#include "games/betting/aviator/AxisMovement.h"

namespace aviator {

// The flight view: the plane on its curve between the multiplier axis and the time axis, and the explosion.
class YAxisMovement : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, flying)
    SHOWN(bool, blasted)    // from a crash to the next take-off
    SHOWN(double, blast, 1) // how far the explosion has got, 0 to 1
    SHOWN(double, flown)    // seconds
    SHOWN_PART(aviator::AxisMovement, yAxis)
    SHOWN_PART(aviator::AxisMovement, xAxis)

public:
    using Controller::Controller;

    void takeOff();
    void climb(double elapsed, double multiplier);
    void burstAnim();
    void restore();

private:
    AxisMovement m_yAxis{{.origin = 1, .step = 0.2, .spacing = 75, .limit = 262, .decimals = 1, .unit = 'x'}};
    AxisMovement m_xAxis{{.origin = 0, .step = 2, .spacing = 175, .limit = 670, .decimals = 0, .unit = 's'}};
};

} // namespace aviator
