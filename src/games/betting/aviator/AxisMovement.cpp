/*
 * Turns a value into the plane's place, the axis's drift and the labels in view.
 */
#include "games/betting/aviator/AxisMovement.h"

#include <cmath>

namespace aviator {

namespace {
constexpr int labelsShown = 7;
}

AxisMovement::AxisMovement(Scale scale) : m_scale(scale)
{
    rewind();
}

void AxisMovement::moveTo(double value)
{
    const double distance = std::max(0.0, (value - m_scale.origin) / m_scale.step * m_scale.spacing);
    // Close to the distance at first, then levelling off: with a limit of 100, a distance of 100
    // gives about 76 and leaves 24 as drift.
    m_plane = m_scale.limit * std::tanh(distance / m_scale.limit);
    m_drift = std::max(0.0, distance - *m_plane);

    // Labels start at the last mark the drift has reached: a drift of 250 at a spacing of 100
    // starts with mark 2.
    const double first = std::floor(*m_drift / m_scale.spacing);
    QList<AxisLabel> labels;
    for (int i = 0; i < labelsShown; ++i) {
        const double mark = m_scale.origin + (first + i) * m_scale.step;
        labels.append(
            {QString::number(mark, 'f', m_scale.decimals) + m_scale.unit, (first + i) * m_scale.spacing});
    }
    m_labels.assign(labels);
}

} // namespace aviator
