/*
 * Plays the lobby's own table through a whole visit, on other screen shapes and with a configured
 * account at the table. The first test goes on in the same Rig after playRound, so its cancel and
 * leave steps run against a table that has already seen a round. The last test builds a Rig
 * without games or login and opens the table as a panel, where the reply to the first request
 * fills the seats and the strip.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/dragontiger/GameModule.h"

using namespace testing;

namespace {

const Visit lobbyTable{.tile = 13, .scene = "ZUQHomePage", .name = "lobbytable", .spots = {"1"}};

TEST(LobbyTable, IsPlayedOverTheLobbyAndLeftThroughItsDialog)
{
    Rig rig;
    playRound(rig, lobbyTable);
    // The cancel request's reply, and its failure, are only written to the log.
    const qsizetype toasts = rig.toasts.size();
    rig.play("wait 4\nexpect Place your bets\ntap spot.0\ntap cancelBet\nwait 0.5\nshot lobbytable-cancel");
    rig.network.fail("api/DragonTiger/cancel_bet");
    rig.play("tap cancelBet\nwait 0.5\nreject requested\nreject bets stand");
    // Both taps must reach the server, the failed one too, while the notice stays empty and the
    // toasts stay at the count taken before.
    const auto cancels = rig.network.posts("api/DragonTiger/cancel_bet");
    ASSERT_EQ(cancels.size(), 2);
    EXPECT_EQ(cancels[0].form, "");
    EXPECT_EQ(rig.controller<dragontiger::GameModule>().notice(), "");
    EXPECT_EQ(rig.toasts.size(), toasts);

    rig.play("tap leave\nwait 1\nshot lobbytable-leave\ntap confirm.no");
    // Answering no must keep the link open; the yes below closes it and brings the lobby music
    // back.
    EXPECT_EQ(rig.network.openLinks(), 1);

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
    // The account is set before the restart and the reply before the panel opens, because the very
    // first request is checked for user 7.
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
