/*
 * Moves the flight view from take-off through climb to explosion; restore() returns it to the
 * start, and takeOff() begins with that.
 */
#include "games/betting/aviator/YAxisMovement.h"

namespace aviator {

void YAxisMovement::takeOff()
{
    restore();
    m_blasted = false;
    m_flying = true;
}

void YAxisMovement::climb(double elapsed, double multiplier)
{
    m_flown = elapsed;
    m_xAxis.moveTo(elapsed);
    m_yAxis.moveTo(multiplier);
}

void YAxisMovement::burstAnim()
{
    m_blasted = true;
    m_flying = false;
    stopRoutines();
    tween(1s, [this](double progress) { m_blast = progress; });
}

void YAxisMovement::restore()
{
    // Before the resets, or a running explosion would write m_blast again.
    stopRoutines();
    m_blast = 1;
    m_flown = 0;
    m_xAxis.rewind();
    m_yAxis.rewind();
}

} // namespace aviator
