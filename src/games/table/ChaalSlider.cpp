/*
 * Turns the server's repeated timer reports into one seat's ring and signals, by comparing each
 * report with the state before it.
 */
#include "games/table/ChaalSlider.h"

#include <algorithm>

namespace table {

double ChaalSlider::value() const
{
    return std::clamp(1 - double(*m_seconds) / totalTime, 0.0, 1.0);
}

void ChaalSlider::update(bool isChaal, int chaalTimer)
{
    const bool hadTurn = *m_isChaal;
    const bool hadRing = *m_seconds != 0;
    m_isChaal = isChaal;
    m_seconds = isChaal ? std::max(chaalTimer, 0) : 0;
    const bool hasRing = *m_seconds != 0;
    m_ringShown = isChaal && (hasRing || m_fullAtZero);
    if (hasRing)
        m_start = m_rang = true;

    // The new state is set before any signal goes out. A turn that begins at 0 never emits
    // ranOut().
    if (isChaal && !hadTurn)
        emit turnBegan();
    else if (hadTurn && !isChaal)
        emit turnEnded(std::exchange(m_rang, false));
    else if (hadRing && !hasRing)
        emit ranOut();
}

} // namespace table
