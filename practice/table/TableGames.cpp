/*
 * Describes each seat game as plain data for the hall: its paths and events, seat numbers, stakes,
 * and a function that builds the list row for a stake. Fields left out keep the defaults of
 * TableGame. Each row carries `boot_value`, which Hall checks against the wallet and
 * SeatTable::boot() reads back. Stakes are in rising order, because the hall takes the first one
 * when a join names none.
 */
#include "table/TableGames.h"

#include "core/Accounts.h"

namespace practice {

namespace {

QJsonObject bootOnly(double boot)
{
    return {{"boot_value", money(boot)}};
}

} // namespace

TableGame pointsRummy()
{
    const auto master = [](double boot) {
        // A boot of 80 makes a point worth 1, and a boot of 400 makes it worth 5.
        return QJsonObject{{"boot_value", money(boot)}, {"point_value", money(boot / 80)}};
    };
    return {.name = "Point Rummy",
            .nsp = "/rummy",
            .api = "api/rummy/",
            .timerEvent = "rummy_timer",
            .privateSeats = 2,
            .master = master,
            .stakes = {80, 160, 400, 800, 4000, 16000}};
}

TableGame poolRummy()
{
    const auto master = [](double boot) {
        return QJsonObject{{"boot_value", money(boot)}, {"pool_point", "101"}};
    };
    return {.name = "Pool Rummy",
            .nsp = "/rummy_pool",
            .api = "api/RummyPool/",
            .timerEvent = "rummy_timer",
            .master = master,
            .stakes = {50, 100, 250, 500, 1000}};
}

// Names no private seats, so the hall serves no private tables for it, and the table has the
// default six seats.
TableGame dealRummy()
{
    return {.name = "Deal Rummy",
            .nsp = "/rummy_deal",
            .api = "api/RummyDeal/",
            .timerEvent = "rummy_timer",
            .master = bootOnly,
            .stakes = {10, 25, 50, 100, 250, 500}};
}

TableGame teenPattiGame()
{
    const auto master = [](double boot) {
        // A boot of 10 gives a maximum blind of 320, a chaal limit of 1280 and a pot limit of
        // 2560.
        return QJsonObject{{"boot_value", money(boot)},
                           {"min_amount", money(boot)},
                           {"maximum_blind", money(boot * 32)},
                           {"chaal_limit", money(boot * 128)},
                           {"pot_limit", money(boot * 256)}};
    };
    return {.name = "Teen Patti",
            .nsp = "/teenpatti",
            .api = "api/game/",
            .timerEvent = "timer",
            .seats = 5,
            .playerSeat = 4, // so that the turn goes round the client's table in order
            .privateSeats = 5,
            .hasCustomTables = true,
            .keptRivals = 1, // its client deals again after a hand, whoever is left
            .master = master,
            .stakes = {10, 25, 50, 100, 500}};
}

TableGame pokerGame()
{
    // Static, so the row function can use it after pokerGame() has returned. The map keeps its
    // keys sorted, which gives both the order of the stakes and the number of each picture: 25 is
    // the second key, so it gets place2.png.
    static const QMap<double, QString> cities{
        {10, "Goa"}, {25, "Jaipur"}, {50, "Mumbai"}, {125, "Gangtok"}, {1250, "Udaipur"}};
    const auto master = [](double blind) {
        // The stake is the small blind, while the boot is what a player must own to sit down: 200
        // at a blind of 10.
        return QJsonObject{{"boot_value", money(blind * 20)},
                           {"blind_1", money(blind)},
                           {"blind_2", money(blind * 2)},
                           {"city", cities.value(blind)},
                           {"image", QString("place%1.png").arg(cities.keys().indexOf(blind) + 1)}};
    };
    return {.name = "Poker",
            .nsp = "/poker",
            .api = "api/poker/",
            .timerEvent = "poker_timer",
            .joinEvent = "table-users",
            .tableIdKey = "poker_table_id",
            .tableIdField = "poker_table_id",
            .stakeKey = "blind_1",
            .seats = 5,
            .playerSeat = 4,
            .master = master,
            .stakes = cities.keys()};
}

TableGame ludoGame()
{
    return {.name = "Ludo",
            .nsp = "/ludo",
            .api = "api/ludo/",
            .timerEvent = "ludo_timer",
            .tableIdKey = "ludo_table_id",
            .seats = 4,
            .playerSeat = 0,
            .master = bootOnly,
            .stakes = {50, 100, 250, 1000, 25000}};
}

} // namespace practice
