#include "games/betting/BettingKit.h"
#include "games/betting/dragontiger/GameModule.h"

using namespace testing;

namespace {

const Visit lobbyTable{.tile = 13, .scene = "ZUQHomePage", .name = "lobbytable", .spots = {"1"}};

TEST(LobbyTable, IsPlayedOverTheLobbyAndLeftThroughItsDialog)
{
    Rig rig;
    playRound(rig, lobbyTable);
    rig.play("wait 4\nexpect Place your bets\ntap spot.0\ntap cancelBet\nexpect your bets stand\n"
             "wait 0.5\nshot lobbytable-cancel\ntap leave\nwait 1\nshot lobbytable-leave\ntap confirm.no");
    EXPECT_EQ(rig.network.openLinks(), 1);
    EXPECT_EQ(rig.network.posts("api/DragonTiger/cancel_bet").at(0).form, "");

    rig.play("tap leave\ntap confirm.yes\nwait 0.2\nreject DRAGON");
    EXPECT_EQ(rig.network.openLinks(), 0);
    EXPECT_EQ(rig.session().wallet, practice::money(rig.player().wallet()));
    EXPECT_EQ(rig.audio.playing[AudioSource::Music], Clip::LobbyMusic);
}

TEST(LobbyTable, OnLongPhonesAndTablets)
{
    playOnOtherShapes(lobbyTable);
}

TEST(LobbyTable, SeatsTheActiveGameOfTheConfiguredAccount)
{
    Rig rig({.games = false, .loggedIn = false});
    rig.configuration.activeGameUserId = "7";
    rig.configuration.activeGameToken = "watcher";
    rig.restart();
    rig.wait(3s);
    rig.network.answer(
        "api/DragonTiger/get_active_game",
        R"({"code":411,"bot_user":[{"name":"Asha","coin":"12400"}],"last_winning":[{"winning":"2"}]})");
    auto &table = rig.openPanel<dragontiger::GameModule>("DragonTigerTable");

    EXPECT_EQ(rig.network.posts("api/DragonTiger/get_active_game").at(0).form,
              "room_id=1&user_id=7&token=watcher");
    EXPECT_EQ(table.players()->seatsRows()[0].coin, "₹ 12400");
    EXPECT_FALSE(table.players()->seatsRows()[1].taken);
    EXPECT_THAT(table.strip(), ElementsAre("2"));
}

} // namespace
