/*
 * Describes the card and coin games as data and hands each to a LiveTable, which runs it. A
 * description joins the display name, the event name, the two request paths, the betting spots,
 * the draw function and a pause. Only the jackpot and Dragon vs Tiger need more than that, so the
 * code keeps the references to their tables and adds to them after creation.
 */
#include "betting/CardTables.h"

#include "betting/Draws.h"
#include "core/Profiles.h"

namespace practice {

namespace {

// Builds both paths from the group name, so "SevenUp" gives api/SevenUp/place_bet and
// api/SevenUp/get_result. The draw is a plain function pointer, so it can carry no state beyond
// the Random it is given.
LiveTable &serve(Server &server, const QString &name, const QString &event, const QString &group,
                 const QList<LiveGame::Spot> &spots, Outcome (*draw)(Random &), Seconds pause)
{
    // Baccarat alone spells its group two ways.
    const QString resultGroup = group == "Baccarat" ? group.toLower() : group;
    return server.add<LiveTable>(LiveGame{name, event, "api/" + group + "/place_bet",
                                          "api/" + resultGroup + "/get_result", spots, draw, pause});
}

} // namespace

void serveCardTables(Server &server)
{
    serve(server, "Andar Bahar", "ander_bahar", "AnderBahar", {{"0", "ander_bet"}, {"1", "bahar_bet"}},
          drawAndarBahar, 10s);
    // The spot names tiger_bet and tie_bet do not fit a game of heads and tails, so go by the ids
    // 0 and 1 here.
    serve(server, "Head & Tail", "head_tail", "HeadTail", {{"0", "tiger_bet"}, {"1", "tie_bet"}},
          drawHeadTail, 9s);
    serve(server, "Baccarat", "baccarat", "Baccarat",
          {{"0", "player_amount"},
           {"1", "banker_amount"},
           {"2", "tie_amount"},
           {"3", "player_pair_amount"},
           {"4", "banker_pair_amount"}},
          drawBaccarat, 9s);
    // The ids do not run from low to high: 0 is down, 1 is up and 2 is the tie.
    serve(server, "7 Up Down", "seven_up_down", "SevenUp",
          {{"0", "down_bet"}, {"1", "up_bet"}, {"2", "tie_bet"}}, drawSevenUpDown, 11s);
    // Ids start at 1 here and for the jackpot, but at 0 for the other tables, so an id must not be
    // taken for a position in the list.
    serve(server, "Red & Black", "red_black", "RedBlack",
          {{"1", "red_amount"},
           {"2", "black_amount"},
           {"3", "pair_amount"},
           {"4", "color_amount"},
           {"5", "sequence_amount"},
           {"6", "pure_sequence_amount"},
           {"7", "set_amount"}},
          drawRedBlack, 7s);

    LiveTable &jackpot = serve(server, "Jackpot Teen Patti", "jackpot", "jackpot",
                               {{"1", "high_card_amount"},
                                {"2", "pair_amount"},
                                {"3", "color_amount"},
                                {"4", "sequence_amount"},
                                {"5", "pure_sequence_amount"},
                                {"6", "set_amount"}},
                               drawJackpot, 7s);
    // The function is stored in the very table it refers to, so the captured reference lasts as
    // long as the function does.
    jackpot.extendStatus = [&jackpot](QJsonObject &status) {
        const StandIn winner = standIn(jackpot.rounds().first().id.toInt() % 12);
        status["big_winner"] =
            QJsonArray{QJsonObject{{"name", winner.name}, {"profile_pic", winner.picture}}};
    };

    // The reference is kept because the extra path below answers with this table's own status.
    LiveTable &dragonTiger =
        serve(server, "Dragon vs Tiger", "dragon_tiger", "DragonTiger",
              {{"0", "dragon_bet"}, {"1", "tiger_bet"}, {"2", "tie_bet"}}, drawDragonTiger, 10s);
    server.postForPlayer("api/DragonTiger/get_active_game",
                         [&dragonTiger](Player &, const Json &) { return dragonTiger.status(); });
    // The request names no player, so there is nothing that it could cancel.
    server.post("api/DragonTiger/cancel_bet", [](const Json &) { return invalidUser(); });
}

} // namespace practice
