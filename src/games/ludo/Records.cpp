/*
 * Turns the JSON of a Ludo status reply into plain values. The reader of the whole reply takes the
 * first entry of the game log as the last action and passes the step rows through a filter, so
 * that later code meets only tokens and step numbers it can place.
 */
#include "games/ludo/Records.h"

namespace ludo {

namespace {

QList<GotiCount> readSteps(const Json &rows)
{
    QList<GotiCount> steps;
    for (const Json &row : rows.items()) {
        // A row is kept only if its card names a token and its step number parses and lies from
        // yardCount to centreCount, both included. Other rows are skipped, and the rest of the
        // list still counts.
        const auto token = tokenNamed(row.text("card"));
        const auto count = parseInteger(row.text("step_no"));
        if (token && count && *count >= yardCount && *count <= centreCount)
            steps.append({*token, *count});
    }
    return steps;
}

} // namespace

LudoGameLog LudoGameLog::read(const Json &json)
{
    return {.id = json.text("id"),
            .gameId = json.text("game_id"),
            .userId = json.text("user_id"),
            .action = json.integer("action"),
            .step = json.integer("step"),
            .card = json.text("card"),
            .stepNo = json.integer("step_no")};
}

LudoMainResponseData LudoMainResponseData::read(const Json &json)
{
    return {.code = json.integer("code"),
            .gameStatus = json.integer("game_status"),
            .tableUsers = json.list<table::TableUser>("table_users"),
            .gameUsers = json.list<table::TableUser>("game_users"),
            .lastAction = LudoGameLog::read(json["game_log"].items().value(0)),
            .allSteps = readSteps(json["all_steps"]),
            .chaal = json.text("chaal"),
            .winnerUserId = json.text("winner_user_id")};
}

} // namespace ludo
