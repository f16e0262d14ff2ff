/*
 * Reads a poker status report into PokerGameData and derives from it the figures that the table
 * needs. Reading drops the empty seats and puts the middle cards in order. Amounts stay texts as
 * sent, and the raise functions parse them when asked.
 */
#include "games/poker/Records.h"

#include <cmath>

namespace poker {

namespace {

// The server lists the newest card first, and the first three as they lie.
QStringList middleCardsOf(const Json &status)
{
    QStringList cards;
    for (const Json &row : status["middle_card"].items())
        cards.append(row.text("card"));
    // With the rows E D A B C, `later` is 2: the reversal gives D E A B C, and the rotation A B C
    // D E. With three rows or fewer it is 0, and both steps change nothing.
    const qsizetype later = std::max<qsizetype>(cards.size() - 3, 0);
    std::reverse(cards.begin(), cards.begin() + later);
    std::rotate(cards.begin(), cards.begin() + later, cards.end());
    return cards;
}

} // namespace

PokerGameDataGameUser PokerGameDataGameUser::read(const Json &json)
{
    // The first card decides for both: if it is empty, the hand counts as secret and the list is
    // left empty.
    const QStringList cards{json.text("card1"), json.text("card2")};
    return {.userId = json.text("user_id"),
            .totalAmount = json.text("total_amount"),
            .cards = cards.first().isEmpty() ? QStringList() : cards,
            .packed = json.text("packed") == "1"};
}

const PokerGameDataGameUser *PokerGameData::player(const QString &userId) const
{
    // The pointer leads into gameUsers, so it holds only until that list is changed or the whole
    // record is replaced by a newer report.
    const auto found = std::ranges::find(gameUsers, userId, &PokerGameDataGameUser::userId);
    return found == gameUsers.end() ? nullptr : &*found;
}

std::optional<double> PokerGameData::fixedRaise() const
{
    const auto pot = parseNumber(gameAmount);
    return pot ? std::optional(2 * *pot) : std::nullopt;
}

std::optional<double> PokerGameData::sliderRaise(double slider) const
{
    const auto base = parseNumber(gameUsers.value(0).totalAmount);
    // The slider adds its percentage to the full 100. A base of 50 with the slider at 50 gives 150
    // * 50 = 7500, and so 75. Rounding before the division keeps two decimals.
    return base ? std::optional(std::round((slider + 100) * *base) / 100) : std::nullopt;
}

PokerGameData PokerGameData::read(const Json &json)
{
    auto seated = json.list<table::TableUser>("table_users");
    // The table takes the length of this list as the number of players seated, so an empty row
    // would count towards the two that start a hand.
    seated.removeIf([](const table::TableUser &row) { return row.isEmpty(); });
    return {.activeGameId = json.text("active_game_id"),
            .tableUsers = seated,
            .gameUsers = json.list<PokerGameDataGameUser>("game_users"),
            .chaal = json.text("chaal"),
            .middleCards = middleCardsOf(json),
            .gameAmount = json.text("game_amount"),
            .cards = json.list<PokerGameDataGameUser>("cards").value(0).cards,
            .check = json.integer("check"),
            .gameStatus = json.integer("game_status"),
            .tableAmount = json.text("table_amount"),
            .winnerUserId = json.text("winner_user_id")};
}

} // namespace poker
