#pragma once

#include "games/rummy/RummyTable.h"
#include "games/table/InviteWithCode.h"

namespace rummy {

enum class Access { Public, Private };

// The points table, public or private: every game stands alone.
class CachetaConnection : public rummy::RummyTable
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(table::InviteWithCode, invitation)
    SHOWN(bool, isPrivate)
    SHOWN(QString, joinText)

public:
    CachetaConnection(const Services &services, Access access);
    // However the screen goes, the seat is given up.
    ~CachetaConnection() override;

    // Past the table's own leave: the destructor gives the seat up.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void leave() override { Controller::leave(); }

private:
    void updateWaiting() override;
    QString verdict(const CachetaGameData &) const override { return {}; }

    table::InviteWithCode m_invitation;
};

} // namespace rummy
