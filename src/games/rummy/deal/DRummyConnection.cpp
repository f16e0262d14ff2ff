/*
 * Sets up the match table for the deal game and gives the two answers in which it differs: who won
 * the match, and how the points are laid out. The constructor passes a format built from the
 * player's table choice down to MatchTable. Both overrides work from the status they are given and
 * keep nothing between calls.
 */
#include "games/rummy/deal/DRummyConnection.h"

namespace rummy {

namespace {

Format dealFormat(const TableChoice &choice)
{
    return {.title = "Deal Rummy",
            .nsp = "/rummy_deal",
            .statusPath = "api/RummyDeal/status",
            .choice = choice,
            .hand = {.drawBeforeFinishing =
                         "You have 13 cards, please draw a card from deck and then Finsish the game.",
                     .jokerCannotFinish = "Cannot declare with Joker",
                     .groupsNotValid = "Wrong Declare, Please declare ony after all the groups are valid"},
            .dropShownBetweenGames = false,
            .dropShownAfterRivalDeclare = true,
            .readsStartedGameId = false};
}

} // namespace

DRummyConnection::DRummyConnection(const Services &services)
    : MatchTable(services, dealFormat(services.handOffs.deal))
{}

QString DRummyConnection::verdict(const CachetaGameData &status) const
{
    // A winner id of "0" means that the match goes on, which the empty text tells the caller.
    if (status.tableWinnerId == "0")
        return {};
    return status.tableWinnerId == session().id ? "Congratulations!! You won!"
                                                : "Better Luck Next Time!! You Lost";
}

PointsSheet DRummyConnection::pointsSheet(const CachetaGameData &status) const
{
    PointsSheet sheet;
    QStringList players;
    for (const Pointss &entry : status.points) {
        // Players get their columns in the order of their first entries. Entries for A, B and A
        // again give two columns, of two cells and one, so lines ends at 2.
        if (!players.contains(entry.userId)) {
            players.append(entry.userId);
            sheet.headers.append(QString("Player %1 ").arg(players.size()) + entry.name);
            sheet.columns.emplaceBack();
        }
        QStringList &column = sheet.columns[players.indexOf(entry.userId)];
        column.append(entry.totalPoints + " (" + entry.points + ')');
        sheet.lines = std::max(sheet.lines, static_cast<int>(column.size()));
    }
    return sheet;
}

} // namespace rummy
