#pragma once

#include "games/rummy/RummyTable.h"

namespace rummy {

// A table whose games add up to a match, with a sheet of the points so far: deal and pool.
class MatchTable : public rummy::RummyTable
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, pointsShown)
    SHOWN(QStringList, pointsHeaders)
    SHOWN(QVariantList, pointsLines) // each a list of texts: its number, then a cell for each header

public:
    Q_INVOKABLE void showPoints();
    Q_INVOKABLE void closeShowPoints() { m_pointsShown = false; }

protected:
    using RummyTable::RummyTable;

    virtual PointsSheet pointsSheet(const CachetaGameData &status) const = 0;

private:
    void updateWaiting() override;
};

} // namespace rummy
