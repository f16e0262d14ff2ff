/*
 * Declares the poker list, which loads itself and joins by a room's blind.
 */
#pragma once

#include "lobby/tables/TableList.h"

namespace lists {

class PokerTableListing final : public TableList
{
public:
    explicit PokerTableListing(const Services &services);

private:
    Routine request();
    void joinTable(const TableRow &row) override;
};

} // namespace lists
