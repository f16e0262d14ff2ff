/*
 * Declares the Teen Patti list, which fills itself and offers no choice of players.
 */
#pragma once

#include "lobby/tables/TableList.h"

namespace lists {

class TeenPattiGetTable final : public TableList
{
public:
    explicit TeenPattiGetTable(const Services &services);

private:
    Routine request();
    void joinTable(const TableRow &row) override;
};

} // namespace lists
