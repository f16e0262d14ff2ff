#pragma once

#include <QJsonObject>

namespace practice {

// What the hall needs to know of a seat game.
struct TableGame {
    QString name; // as in the wallet's statement
    QString nsp;
    QString api; // the folder of its paths
    QString timerEvent;
    QString joinEvent = "get-table";
    const char *tableIdKey = "table_id";   // in seat rows
    const char *tableIdField = "table_id"; // in the status form
    const char *stakeKey = "boot_value";   // in the join, and in the list's rows

    int seats = 6;        // the most, and the number when the join names none
    int playerSeat = 1;   // not the first row, as on a real server
    int privateSeats = 0; // 0: the game has no private tables
    bool hasCustomTables = false;
    int keptRivals = 0; // the fewest rivals who stay when the seats change between games

    // The list row of a table at a stake, and the stakes on the list.
    std::function<QJsonObject(double stake)> master;
    QList<double> stakes;
};

TableGame pointsRummy(); // rows carry `point_value`; the boot is 80 points
TableGame poolRummy();
TableGame dealRummy();
TableGame teenPattiGame(); // rows carry `maximum_blind`, `chaal_limit`, `pot_limit`
TableGame pokerGame();     // the stake is `blind_1`; rows carry `blind_2`
TableGame ludoGame();

} // namespace practice
