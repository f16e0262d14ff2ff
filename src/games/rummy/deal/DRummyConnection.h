#pragma once

#include "games/rummy/MatchTable.h"

namespace rummy {

// The deal table: a series of deals, until the server names the match's winner.
class DRummyConnection : public MatchTable
{
public:
    explicit DRummyConnection(const Services &services);

private:
    QString verdict(const CachetaGameData &status) const override;
    PointsSheet pointsSheet(const CachetaGameData &status) const override;
};

} // namespace rummy
