/*
 * Reads the status reply of a rummy table into CachetaGameData, with a reader for each nested
 * record. Flags that come as texts are settled here by comparison, so that the table works with
 * plain booleans.
 */
#include "games/rummy/Records.h"

namespace rummy {

GameUser GameUser::read(const Json &json)
{
    // The values are given by position, so their order must follow the members of GameUser.
    return {json.text("user_id"), json.text("name"), json.text("score"), json.text("win"),
            json.text("packed") == "1"};
}

Pointss Pointss::read(const Json &json)
{
    return {json.text("user_id"), json.text("name"), json.text("points"), json.text("total_points")};
}

LastCard LastCard::read(const Json &json)
{
    // The two tests lean opposite ways: any text but "0" means the open pile, while the card is
    // live only if `isDeleted` is exactly "0".
    return {json.text("user_id"), json.text("is_drop_card") != "0", json.text("isDeleted") == "0"};
}

GameUserCard GameUserCard::read(const Json &json)
{
    GameUserCard hand;
    // Each entry is one group with its own list of card names. The groups keep the order in which
    // they were sent.
    for (const Json &group : json["user"]["cards"].items())
        hand.groups.append(group.texts("cards"));
    return hand;
}

CachetaGameData CachetaGameData::read(const Json &json)
{
    // Some values lie deeper in the reply: the boot value inside `table_detail`, and the top of
    // the pile in the first entry of `drop_card`.
    return {.tableUsers = json.list<table::TableUser>("table_users"),
            .bootValue = table::TableDetail::read(json["table_detail"]).bootValue,
            .activeGameId = json.text("active_game_id"),
            .gameStatus = json.integer("game_status"),
            .round = json.integer("round"),
            .gameUsers = json.list<GameUser>("game_users"),
            .chaal = json.text("chaal"),
            .joker = json.text("joker"),
            .pileTop = json["drop_card"].items().value(0).text("card"),
            .lastCard = LastCard::read(json["last_card"]),
            .declare = json.flag("declare"),
            .declareUserId = json.text("declare_user_id"),
            .winnerUserId = json.text("winner_user_id"),
            .tableWinnerId = json.text("table_winner_id"),
            .gameUsersCards = json.list<GameUserCard>("game_users_cards"),
            .points = json.list<Pointss>("points")};
}

} // namespace rummy
