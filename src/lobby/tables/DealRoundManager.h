#pragma once

#include "lobby/tables/TableList.h"

namespace lists {

// The deal-rummy list. Its boots are the client's own; the server is only asked whether the player is still
// seated.
class DealRoundManager final : public TableList
{
public:
    explicit DealRoundManager(const Services &services);

    void selectPlayers(const QString &count) override;
    void showTables() override;

private:
    Routine checkForTable();
    void joinTable(const TableRow &row) override;
};

} // namespace lists
