#include "app/Toaster.h"
#include "games/betting/BettingKit.h"
#include "games/betting/colorprediction/CPV_Socket_Manager.h"

using namespace testing;
using colorprediction::CPV_Socket_Manager;
using colorprediction::HistoryRow;

namespace {

struct ColorBoard : Test, ScriptedTable<CPV_Socket_Manager> {
    ColorBoard() : ScriptedTable("ColorVerticle", "color_prediction")
    {
        network.answer("api/ColorPrediction/place_bet", R"({"code":200,"wallet":"9900"})");
    }

    void openRound()
    {
        status({});
        timer("9");
    }

    void confirm(const QString &spot)
    {
        game.placeBet(spot);
        game.confirm();
        settle();
    }

    void switchToOneMinute()
    {
        game.changeTime(1);
        event = "color_prediction_1min";
        settle();
    }
};

// From the tile through all three lengths and back, on a window of `screen` turned to portrait. The
// screenshots are named NAME-panel, NAME-betting, NAME-reveal and NAME-result-MODE.
void playAllLengths(QSize screen, const QString &name)
{
    Rig rig({.screen = screen});
    rig.play("tap tile.27\nscene ColorVerticle");
    EXPECT_EQ(rig.device.orientation, Device::Orientation::Portrait);
    const auto &board = rig.controller<CPV_Socket_Manager>();
    for (const auto &[mode, label] :
         {std::pair<QString, QString>{"5", "15_Sec"}, {"1", "1_Min"}, {"3", "3_Min"}}) {
        const double before = rig.player().wallet();
        rig.play("tap mode." + mode + "\nexpect " + label + "\nexpect Place your bets");
        rig.play("tap spot.15\nwait 0.4\ntap chip.50\ntap bet.plus\ntap bet.plus\ntap bet.minus\n"
                 "expect Total Contact money is: 100\nshot " +
                 name + "-panel\ntap bet.confirm\nwait 0.2\n" +
                 "tap spot.7\nwait 0.4\ntap bet.confirm\nwait 0.2\nshot " + name + "-betting");
        ASSERT_EQ(rig.player().wallet(), before - 200);

        rig.waitUntil([&] { return !board.winner().isEmpty(); }, 200s);
        rig.play("shot " + name + "-reveal");
        const int digit = board.winner().toInt();
        const int won = (digit > 5 ? 240 : 0) + (digit == 7 ? 950 : 0);
        rig.play(won > 0 ? "expect congratulation!! You Won " + QString::number(won)
                         : "expect Better Luck Next Time, You Lost 200");
        rig.play("tap history.my\nwait 0.5\nexpect 1042\nshot " + name + "-result-" + mode +
                 "\ntap history.game\nwait 0.5");
        // Every dot of the past rounds is lettered, so that colour is not the only sign of a result.
        qsizetype dots = 0;
        for (const HistoryRow &row : rig.controller<CPV_Socket_Manager>().history()->listRows())
            dots += row.dots.size();
        EXPECT_GT(dots, 0);
        EXPECT_EQ(rig.ui().texts().filter(QRegularExpression("^[GVR]$")).size(), dots);
        EXPECT_EQ(board.wallet(), walletForm(practice::money(before - 200 + won)));
    }
    rig.play("tap leave\nscene ZUQHomePage");
    EXPECT_EQ(rig.device.orientation, Device::Orientation::Landscape);
}

TEST(ColorBoardPlayed, InAllThreeLengthsToAWalletThatAddsUp)
{
    playAllLengths({1280, 720}, "board");
}

TEST(ColorBoardPlayed, OnLongPhonesAndTablets)
{
    playAllLengths({1600, 720}, "board-long");
    playAllLengths({960, 720}, "board-tablet");
}

TEST_F(ColorBoard, OpensAtTheFirstTimerAfterAStatus)
{
    timer("9");
    game.placeBet("3");
    EXPECT_EQ(game.betType(), "");
    EXPECT_THAT(toasts, ElementsAre("Please wait for the round to start"));
    EXPECT_EQ(services().toaster.color().name(), "#808080");

    status({});
    network.push("/color_prediction", "color_prediction_3min_timer", "1");
    settle();
    game.changeTime(5);
    EXPECT_EQ(game.gameId(), "Game ID: 77");
    EXPECT_EQ(game.timerText(), "1");
    wait(1s);
    EXPECT_EQ(game.timerText(), "0");
}

TEST_F(ColorBoard, MarksBookedStakesAndThoseOfAStatus)
{
    openRound();
    game.minus();
    game.plus();
    confirm("15");
    confirm("15");
    const auto post = network.posts("api/ColorPrediction/place_bet").value(0);
    EXPECT_EQ(post.host, "socket.test");
    EXPECT_EQ(post.form, "user_id=1042&token=test-token&game_id=77&bet=15&amount=20");

    network.fail("api/ColorPrediction/place_bet");
    confirm("3");
    EXPECT_EQ(game.betType(), "3");
    network.answer("api/ColorPrediction/place_bet", R"({"code":406,"wallet":"1"})");
    confirm("3");
    EXPECT_EQ(game.betType(), "");
    EXPECT_EQ(game.wallet(), "9900");

    status({.members = {{"my_bet_small", 50}, {"my_bet_12", 10}, {"my_bet_big", 0}}});
    EXPECT_EQ(game.markers(), (QVariantMap{{"12", 10}, {"15", 40}, {"16", 50}}));
    game.placeBet("3");
    status({.status = "1", .winning = "?"});
    EXPECT_EQ(game.betType(), "");
    wait(3s);
    EXPECT_THAT(game.markers(), IsEmpty());
    EXPECT_EQ(network.posts("api/ColorPrediction/GameHistory").size(), 2);
}

// A second tap on the confirm while its bet is unanswered sends nothing; once the answer has come, the next
// confirm sends again.
TEST_F(ColorBoard, ConfirmSendsOneBetAtATime)
{
    network.answer("api/ColorPrediction/place_bet", R"({"code":200,"wallet":"9950"})", 1s);
    openRound();
    play("tap spot.15\nwait 0.4\ntap chip.50\ntap bet.confirm\ntap bet.confirm\nwait 1.2\nreject Bet on");
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").size(), 1);
    EXPECT_EQ(game.markers(), (QVariantMap{{"15", 50}}));

    play("tap spot.15\nwait 0.4\ntap bet.confirm\nexpect Sending\nshot board-sending\n"
         "wait 1.2\nreject Bet on");
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").size(), 2);
    EXPECT_EQ(game.markers(), (QVariantMap{{"15", 100}}));
}

// A bet whose answer never comes holds the confirm only while its round takes bets: once that round has
// closed, a status names the next or the mode changes, the confirm sends again.
TEST_F(ColorBoard, ABetLeftUnansweredHoldsTheConfirmOnlyInItsRound)
{
    network.answer("api/ColorPrediction/place_bet", R"({"code":200,"wallet":"9950"})", 100000s);
    openRound();
    play("tap spot.15\nwait 0.4\ntap chip.50\ntap bet.confirm\nexpect Sending");
    status({.status = "1", .winning = "4"});
    wait(7s);
    status({.id = "78"});
    timer("9");
    play("tap spot.15\nwait 0.4\nreject Sending\ntap bet.confirm\nwait 0.2");
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").size(), 2);

    // Over a dropped link the close of round 78 never comes: the status of round 79 frees the confirm.
    status({.id = "79"});
    timer("9");
    play("reject Sending\ntap bet.confirm\nwait 0.2"); // its panel is still open
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").size(), 3);
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").value(2).field("game_id"), "79");
    status({.id = "78"}); // late, and no news
    play("expect Sending\ntap bet.confirm\nwait 0.2");
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").size(), 3);

    // A change of mode frees it too.
    switchToOneMinute();
    openRound();
    network.answer("api/ColorPrediction1Min/place_bet", R"({"code":200,"wallet":"9950"})", 100000s);
    play("tap spot.15\nwait 0.4\nreject Sending\ntap bet.confirm\nwait 0.2");
    EXPECT_EQ(network.posts("api/ColorPrediction1Min/place_bet").size(), 1);
}

// The close frees the confirm, and a timer that comes ahead of the next round's status opens betting on the
// same round id: the first bet's late answer leaves the hold of the same bet sent again.
TEST_F(ColorBoard, ALateAnswerLeavesTheHoldOfTheSameBetSentAgain)
{
    network.answer("api/ColorPrediction/place_bet", R"({"code":200,"wallet":"9950"})", 5s);
    openRound();
    play("tap spot.15\nwait 0.4\ntap chip.50\ntap bet.confirm\nexpect Sending");
    status({.status = "1", .winning = "4"});
    timer("9");
    network.answer("api/ColorPrediction/place_bet", R"({"code":200,"wallet":"9900"})", 100000s);
    play("tap spot.15\nwait 0.4\nreject Sending\ntap bet.confirm\nexpect Sending");
    ASSERT_EQ(network.posts("api/ColorPrediction/place_bet").size(), 2);
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").value(1).field("game_id"), "77");
    wait(5s); // the first bet's answer comes
    play("tap spot.15\nwait 0.4\ntap bet.confirm\nwait 0.2");
    EXPECT_EQ(network.posts("api/ColorPrediction/place_bet").size(), 2);
}

// A status of the round before, late over a slow link, leaves the open round's marks and wallet alone.
TEST_F(ColorBoard, ALateStatusOfTheRoundBeforeLeavesTheMarks)
{
    network.answer("api/ColorPrediction/get_result", R"({"code":102,"win_amount":95})");
    status({.id = "76", .status = "1", .winning = "4"});
    openRound();
    confirm("4");
    for (const QString state : {"1", "0"})
        status({.id = "76", .status = state, .winning = "4"});
    status({});
    EXPECT_EQ(game.markers(), (QVariantMap{{"4", 10}}));
    EXPECT_EQ(game.wallet(), "9900");
    EXPECT_THAT(network.posts("api/ColorPrediction/get_result"), IsEmpty());
    EXPECT_THAT(toasts, IsEmpty());

    status({.status = "1", .winning = "4"});
    wait(3s);
    EXPECT_THAT(toasts, ElementsAre("congratulation!! You Won 95"));
}

TEST_F(ColorBoard, AChangeOfModeKeepsTheOldRoundApartFromTheNew)
{
    network.answer("api/ColorPrediction/place_bet", R"({"code":200,"wallet":"9990"})", 1s);
    network.answer("api/ColorPrediction/get_result", R"({"code":102,"win_amount":12.5})");
    network.answer("api/ColorPrediction1Min/place_bet", R"({"code":200})");
    openRound();
    confirm("4");
    status({.status = "1", .winning = "4"});
    switchToOneMinute();
    EXPECT_EQ(game.winner(), "");
    EXPECT_EQ(network.emits("color_prediction_1min_timer").value(0).nsp, "/color_prediction_1min");

    openRound();
    confirm("6");
    wait(1s);
    EXPECT_EQ(game.wallet(), "9990");
    wait(2s);
    EXPECT_EQ(game.markers(), (QVariantMap{{"6", 10}}));
    EXPECT_FALSE(game.waitingBanner());
    EXPECT_THAT(toasts, ElementsAre("congratulation!! You Won 12.5"));
    EXPECT_THAT(network.posts("api/ColorPrediction1Min/get_result"), IsEmpty());
}

// The new mode's first timer may come before its first status: until a status names its round, a bet would
// have no round to go to.
TEST_F(ColorBoard, AfterAChangeOfModeBettingWaitsForARoundOfThatMode)
{
    network.answer("api/ColorPrediction1Min/place_bet", R"({"code":200,"wallet":"9800"})");
    ui();
    openRound();
    timer("4");
    status({.status = "1", .winning = "3"});
    EXPECT_EQ(game.timerText(), "4");
    play("wait 0.5\ntap mode.1\nexpect 1_Min");
    event = "color_prediction_1min";
    EXPECT_EQ(game.timerText(), "0");

    timer("59");
    play("tap spot.3\nwait 0.5\nreject Bet on\nreject Game ID:\nshot board-new-mode-waits");
    EXPECT_THAT(toasts, ElementsAre("Please wait for the round to start"));

    status({.id = "500"});
    timer("58");
    play("expect Game ID: 500\ntap spot.3\nwait 0.5\ntap bet.confirm\nwait 0.2\nreject Bet on");
    EXPECT_EQ(network.posts("api/ColorPrediction1Min/place_bet").value(0).form,
              "user_id=1042&token=test-token&game_id=500&bet=3&amount=10");
    EXPECT_EQ(game.markers(), (QVariantMap{{"3", 10}}));
    EXPECT_THAT(network.posts("api/ColorPrediction/place_bet"), IsEmpty());
}

TEST_F(ColorBoard, HistoriesShowElevenRowsOfTheLastRequest)
{
    QJsonArray rounds;
    for (int i = 0; i < 20; ++i)
        rounds.append(QJsonObject{{"id", 900 + i}, {"winning", i}});
    network.answer("api/ColorPrediction/GameHistory", toJsonText(QJsonObject{{"last_winning", rounds}}), 1s);
    auto &history = *game.history();
    history.clickedGameHistory();
    wait(1100ms);
    ASSERT_EQ(history.listRows().size(), 11);
    EXPECT_EQ(history.listRows()[0], (HistoryRow{{"900", "0", "Small"}, {"12", "11"}}));
    EXPECT_EQ(history.listRows()[5], (HistoryRow{{"905", "5", "Small"}, {"10", "11"}}));
    EXPECT_EQ(history.listRows()[6], (HistoryRow{{"906", "6", "Big"}, {"12"}}));

    network.answer(
        "api/ColorPrediction1Min/myHistory",
        R"({"game_data":[{"user_id":"1042","color_prediction_id":"8","bet":"16","amount":"5","user_amount":"9"}]})");
    history.clickedGameHistory();
    history.clickedMyHistory();
    switchToOneMinute();
    wait(2s);
    EXPECT_THAT(history.listRows(), ElementsAre(HistoryRow{{"1042", "8", "Small", "9"}}));
}

} // namespace
