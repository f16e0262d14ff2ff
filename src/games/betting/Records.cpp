/*
 * Reads the server's JSON into plain records, one static read() for each type.
 */
#include "games/betting/Records.h"

namespace betting {

BotUser BotUser::read(const Json &json)
{
    return {json.text("name"), json.text("coin"), json.text("avatar")};
}

Status Status::read(const Json &json)
{
    // An empty list gives a default Json here instead of an access out of range.
    const Json round = json["game_data"].items().value(0);
    // The payload and the round are kept whole beside the fields read from them, for games that
    // need other members.
    Status read{.id = round.text("id"),
                .status = round.text("status"),
                .winning = round.text("winning"),
                .bots = json.list<BotUser>("bot_user"),
                .payload = json,
                .round = round};
    for (const Json &card : json["game_cards"].items())
        read.cards.append(card.text("card").toLower());
    for (const Json &past : json["last_winning"].items())
        read.lastWinning.append(past.text("winning"));
    return read;
}

JsonResponse JsonResponse::read(const Json &json)
{
    // The values are matched to the members by position, so their order must follow the
    // declaration.
    return {json.integer("code"), json.text("message"), json.text("wallet")};
}

BetResult BetResult::read(const Json &json)
{
    return {json.integer("code"), json.number("win_amount"), json.number("diff_amount")};
}

} // namespace betting
