#include "games/table/Records.h"

namespace table {

TableUser TableUser::read(const Json &json)
{
    return {json.text("id"), json.text("user_id"), json.text("name"), json.text("profile_pic"),
            json.text("wallet")};
}

TableDetail TableDetail::read(const Json &json)
{
    return {json.text("boot_value"), json.text("maximum_blind"), json.text("pot_limit")};
}

bool isSeated(const QList<TableUser> &rows, const QString &userId)
{
    return std::ranges::find(rows, userId, &TableUser::userId) != rows.end();
}

QList<TableUser> ownRowFirst(QList<TableUser> rows, const QString &userId)
{
    if (const auto own = std::ranges::find(rows, userId, &TableUser::userId); own != rows.end())
        std::rotate(rows.begin(), own, own + 1);
    return rows;
}

} // namespace table
