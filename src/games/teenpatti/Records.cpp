/*
 * Turns a Teen Patti status reply into records and answers two questions about the hand.
 * TPGameResponseData::read() goes through the whole reply and leaves each nested row to its
 * record's own read(). Lists are kept whole, except where only the first row counts, which
 * firstOf() picks.
 */
#include "games/teenpatti/Records.h"

namespace teenpatti {

namespace {

template <typename Record>
Record firstOf(const Json &json, const char *key)
{
    // value(0) gives a default Json for an empty list, where first() would need a row.
    return Record::read(json[key].items().value(0));
}

} // namespace

TPGameUser TPGameUser::read(const Json &json)
{
    // card1 alone decides whether the hand is known: when it is empty the list is empty too, not
    // three blank names.
    const QStringList cards{json.text("card1"), json.text("card2"), json.text("card3")};
    return {.userId = json.text("user_id"),
            .cards = cards.first().isEmpty() ? QStringList() : cards,
            .packed = json.text("packed") == "1",
            .blind = json.text("seen") == "0"};
}

TPGameLog TPGameLog::read(const Json &json)
{
    return {json.text("user_id"), json.text("action") == "2"};
}

SlideShowItem SlideShowItem::read(const Json &json)
{
    return {json.text("id"), json.text("prev_id"), json.text("name")};
}

// The pointer leads into gameUsers and is good only while that list stays unchanged.
const TPGameUser *TPGameResponseData::player(const QString &userId) const
{
    const auto found = std::ranges::find(gameUsers, userId, &TPGameUser::userId);
    return found == gameUsers.end() ? nullptr : &*found;
}

bool TPGameResponseData::allowsSideShow() const
{
    // Counts the hands that are not packed: four players with one packed leave three, which allows
    // it; with two packed it does not.
    return std::ranges::count(gameUsers, false, &TPGameUser::packed) > 2;
}

TPGameResponseData TPGameResponseData::read(const Json &json)
{
    return {.code = json.integer("code"),
            .tableUsers = json.list<table::TableUser>("table_users"),
            .tableDetail = table::TableDetail::read(json["table_detail"]),
            .activeGameId = json.text("active_game_id"),
            .gameStatus = json.integer("game_status"),
            .tableAmount = json.number("table_amount"),
            .lastMove = firstOf<TPGameLog>(json, "game_log"),
            .allUsers = json.list<table::TableUser>("all_users"),
            .gameUsers = json.list<TPGameUser>("game_users"),
            .chaal = json.text("chaal"),
            .gameAmount = json.text("game_amount"),
            .cards = firstOf<TPGameUser>(json, "cards").cards,
            .slideShow = json.list<SlideShowItem>("slide_show"),
            .slideShowFrom = firstOf<TPGameUser>(json, "slide_show_from_cards"),
            .slideShowTo = firstOf<TPGameUser>(json, "slide_show_to_cards"),
            .winnerUserId = json.text("winner_user_id")};
}

} // namespace teenpatti
