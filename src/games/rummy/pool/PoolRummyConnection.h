#pragma once

#include "games/rummy/MatchTable.h"

namespace rummy {

// The pool table: rounds go on until a running total passes the limit.
class PoolRummyConnection : public MatchTable
{
public:
    explicit PoolRummyConnection(const Services &services);

private:
    QString verdict(const CachetaGameData &status) const override;
    PointsSheet pointsSheet(const CachetaGameData &status) const override;
};

} // namespace rummy
