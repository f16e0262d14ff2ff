/*
 * Builds the rows of the result board from a status. Each user is paired with a hand, whose groups
 * are laid out as one list of slots, and the slots that hold the wild rank are noted.
 */
#include "games/rummy/Results.h"

#include "games/rummy/hand/Card.h"

namespace rummy {

namespace {

constexpr qsizetype boardSlots = 19;
constexpr qsizetype backsForHiddenHand = 10;

QStringList flattened(const GameUserCard &hand)
{
    QStringList cards;
    for (qsizetype group = 0; group < hand.groups.size(); ++group) {
        // The gap comes before every group but the first, so two groups of three take seven slots.
        if (group > 0)
            cards.append(QString());
        cards += hand.groups[group];
    }
    // A hand without cards shows ten backs. Others are cut to 19 slots, which is just enough for
    // 13 cards in seven groups with six gaps.
    return cards.isEmpty() ? QStringList(backsForHiddenHand, "back") : cards.mid(0, boardSlots);
}

} // namespace

QList<ResultRow> resultRows(const CachetaGameData &status, const QString &ownId)
{
    const int wildRank = wildCardNamed(status.joker).rank;
    QList<ResultRow> rows;
    // Users and hands belong together by position, and the shorter list sets the number of rows.
    for (qsizetype n = 0; n < std::min(status.gameUsers.size(), status.gameUsersCards.size()); ++n) {
        const GameUser &user = status.gameUsers[n];
        ResultRow row{.name = user.name,
                      .result = user.userId == status.winnerUserId ? "Winner"
                                : user.packed                      ? "Dropped"
                                                                   : "Looser",
                      .score = user.score,
                      .win = user.win,
                      .cards = flattened(status.gameUsersCards[n]),
                      .own = user.userId == ownId};
        // The indices are those of the finished row, with gaps counted and the cut made. Slots
        // that name no card are passed over.
        for (int slot = 0; slot < row.cards.size(); ++slot) {
            if (const auto card = Card::named(row.cards[slot]); card && card->rank == wildRank)
                row.wildSlots.append(slot);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace rummy
