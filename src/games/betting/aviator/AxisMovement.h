#pragma once

#include "platform/ListModel.h"
#include "platform/Shown.h"

#include <QtQml/qqmlregistration.h>

namespace aviator {

struct AxisLabel {
    Q_GADGET
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(double place MEMBER place)

public:
    QString caption;
    double place = 0; // along the axis, before it has drifted

    bool operator==(const AxisLabel &) const = default;
};

// One axis of the flight. The plane moves along it towards a limit, and the axis drifts by the rest of the
// way, so that the plane is always level with its true value.
class AxisMovement : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(double, plane)
    SHOWN(double, drift)
    SHOWN_LIST(aviator::AxisLabel, labels)

public:
    struct Scale {
        double origin;  // the value at rest
        double step;    // from one label to the next, as a value
        double spacing; // and as a distance
        double limit;
        int decimals;
        char unit;
    };

    explicit AxisMovement(Scale scale);

    void moveTo(double value);
    void rewind() { moveTo(m_scale.origin); }

private:
    const Scale m_scale;
};

} // namespace aviator
