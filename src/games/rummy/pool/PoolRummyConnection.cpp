/*
 * Sets up the pool table, decides from the running totals whether the match is over for this
 * player, and lays out the points sheet. Both verdict() and pointsSheet() work from the status
 * they are given and keep nothing between calls.
 */
#include "games/rummy/pool/PoolRummyConnection.h"

namespace rummy {

namespace {

constexpr double pointsLimit = 100;
// Keeps a server's absurd round number from filling the memory with empty lines.
constexpr int mostLines = 1000;

Format poolFormat(const TableChoice &choice)
{
    // Wrong declares are stopped by default, so this table needs the groupsNotValid text.
    return {.title = "Pool Rummy",
            .nsp = "/rummy_pool",
            .statusPath = "api/RummyPool/status",
            .choice = choice,
            .seats = seatsFor(choice),
            .hand = {.newGroupAtTimeOut = HandRules::NewGroupAtTimeOut::Left,
                     .drawBeforeFinishing =
                         "You have 13 cards, please draw a card from deck and then Finish the game.",
                     .jokerCannotFinish = "Cannot Declare with Joker",
                     .groupsNotValid = "Wrong Declare, Please declare only after all the groups are valid"},
            .staysWithoutSeat = true};
}

} // namespace

PoolRummyConnection::PoolRummyConnection(const Services &services)
    : MatchTable(services, poolFormat(services.handOffs.pool))
{}

QString PoolRummyConnection::verdict(const CachetaGameData &status) const
{
    double ownTotal = 0;
    double otherTotal = 0;
    // Each entry overwrites the one before, so a player's last entry counts. A total that is not a
    // number counts as 0.
    for (const Pointss &entry : status.points)
        (entry.userId == session().id ? ownTotal : otherTotal) = parseNumber(entry.totalPoints).value_or(0);

    // The limit itself is still in: 100 plays on, 101 is out. The own total comes first, so a
    // player who is over it never sees the winning text.
    if (ownTotal > pointsLimit)
        return "Better Luck Next Time!! You Exceeded 100 points";
    // With more players otherTotal would be just the last one listed.
    if (status.gameUsers.size() == 2 && otherTotal > pointsLimit)
        return "Congratulations!! You Won the Game";
    return {};
}

PointsSheet PoolRummyConnection::pointsSheet(const CachetaGameData &status) const
{
    // One line fewer than the round: round 1 gives none, round 4 gives three.
    PointsSheet sheet{.lines = std::clamp(status.round, 1, mostLines) - 1};
    for (const GameUser &user : status.gameUsers) {
        QString name = user.name;
        QStringList column;
        for (const Pointss &entry : status.points) {
            if (entry.userId != user.userId)
                continue;
            name = entry.name;
            column.append(entry.totalPoints + " ( + " + entry.points + ')');
        }
        sheet.columns.append(column);
        // The column is already appended, so numbering starts at 1. The name is added after arg(),
        // which leaves a "%1" in it alone.
        sheet.headers.append(QString("Player %1\n").arg(sheet.columns.size()) + name);
    }
    return sheet;
}

} // namespace rummy
