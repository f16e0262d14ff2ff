/*
 * Runs the betting games against a scripted server: status and timer events are pushed in, time is
 * moved on by the test, and the requests, stakes, chips, messages and sounds that come out are
 * checked. A table of variants holds what differs between the games, so a common rule is written
 * once and run for each row. A second suite crosses those rows with statuses that arrive late. The
 * plain tests at the end cover result texts, simulated players and the shares of past rounds.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/History.h"

using namespace testing;

namespace {

// What each game's server and player rely on.
struct Variant {
    QString scene;
    // Stem of the timer request's name, and the name of the test case, so it must be unique among
    // the variants.
    QString event;
    // Both paths are spelled out because they do not follow from the event: "seven_up_down" posts
    // to "api/SevenUp", and the two Baccarat paths differ in case.
    QString placeBet;
    QString getResult;
    int timerRequests = 0; // after one round
    // The chip lies on the spot from the tap on, so it stays there even when the bet is refused.
    bool chipAtTap = false;
    bool asksToWait = false;
    QString refusal; // where a 406 shows
    // Whether the game reports that it is reconnecting after the link drops.
    bool reconnects = false;
    bool sounds = false;
    QString timerArgument;               // the timer request's, if not the event's own name
    bool opensAfterCleanUp = false;      // a timer event in mid-reveal leaves betting shut
    bool keepsTimerAtClose = false;      // the closing status leaves the last second on the timer, not "0"
    QStringList cardsOfOne = {"9", "1"}; // with `winning` "1", a close with these cards pays the spot "1"
};

// Rows are filled by position, so a field added in the middle of the struct would shift the values
// after it.
const Variant variants[] = {
    // clang-format off
    {"AndarBahar_NewSecene", "ander_bahar", "api/AnderBahar/place_bet", "api/AnderBahar/get_result", 1, true, false, "notice", false, true},
    {"Head&Tail", "head_tail", "api/HeadTail/place_bet", "api/HeadTail/get_result", 2, true, false, "toast", false, true},
    {"Baccarat", "baccarat", "api/Baccarat/place_bet", "api/baccarat/get_result", 1, false, true, "", false, false},
    {"7UpDown", "seven_up_down", "api/SevenUp/place_bet", "api/SevenUp/get_result", 0, false, false, "low balance", true, false},
    {"JackPotTeenPatti", "jackpot", "api/jackpot/place_bet", "api/jackpot/get_result", 1, false, true, "toast", false, false},
    {"DNT", "dragon_tiger", "api/DragonTiger/place_bet", "api/DragonTiger/get_result", 2, true, false, "notice", false, true},
    {"RedBlack", "red_black", "api/RedBlack/place_bet", "api/RedBlack/get_result", 2, false, false, "low balance", true, false},
    {"Animal Roullete", "animal_roulette", "api/AnimalRoulette/place_bet", "api/AnimalRoulette/get_result", 2, false, false, "low balance", true, false, "animal_roulette_timer", true, false, {"1"}},
    {"CarRoullete", "car_roulette", "api/CarRoulette/place_bet", "api/CarRoulette/get_result", 2, false, false, "low balance", true, false, "animal_roulette_timer", true, false, {"1"}},
    {"JhundiMunda", "jhandi_munda", "api/JhandiMunda/place_bet", "api/JhandiMunda/get_result", 2, false, true, "", false, false, {}, false, true},
    {"Color_Prediction", "color_prediction", "api/ColorPrediction/place_bet", "api/ColorPrediction/get_result", 1, false, true, "", false, false},
    // clang-format on
};

void PrintTo(const Variant &variant, std::ostream *out)
{
    *out << variant.scene.toStdString();
}

// By default a bet is accepted with a new wallet of 9900 and a result is a loss of 20. A test that
// needs another reply sets a new answer for the same path.
struct GameTable : ScriptedTable<betting::Round> {
    explicit GameTable(const Variant &variant) : ScriptedTable(variant.scene, variant.event), variant(variant)
    {
        network.answer(variant.placeBet, R"({"code":200,"wallet":"9900"})");
        network.answer(variant.getResult, R"({"code":103,"diff_amount":20})");
    }

    void close(const QString &id)
    {
        status({.id = id, .status = "1", .winning = "1", .cards = {"9", "RS4"}});
    }

    // Keeps order and repeats, so a round that was asked for twice shows up as two entries.
    QStringList resultsAskedFor()
    {
        QStringList ids;
        for (const auto &post : network.posts(variant.getResult))
            ids.append(post.field("game_id"));
        return ids;
    }

    // Only a reference: it points at the test parameter, which gtest keeps for as long as the test
    // runs.
    const Variant &variant;
};

struct EveryGame : TestWithParam<Variant>, GameTable {
    EveryGame() : GameTable(GetParam()) {}
};

// The names come from the event because gtest wants letters, digits and underscores, and a scene
// such as "Head&Tail" has other characters.
INSTANTIATE_TEST_SUITE_P(, EveryGame, ValuesIn(variants),
                         [](const auto &info) { return info.param.event.toStdString(); });

// Tries a bet before the round opens, then in an open round with no chip chosen, then properly,
// then after the close. Only the third may reach the server.
TEST_P(EveryGame, ABetNeedsAnOpenRoundAndAChip)
{
    game.placeBet("1");
    EXPECT_EQ(toasts, variant.asksToWait ? QStringList{"Please wait for the round to start"} : QStringList());
    openQuietly();
    game.placeBet("1");
    settle();
    EXPECT_THAT(network.posts(variant.placeBet), IsEmpty());

    bet(100, "1");
    close("77");
    bet(100, "1");
    ASSERT_EQ(network.posts(variant.placeBet).size(), 1);
    EXPECT_EQ(network.posts(variant.placeBet)[0].form,
              "user_id=1042&token=test-token&game_id=77&bet=1&amount=100");
    // Dragon Tiger alone sends its bets to the socket's host.
    EXPECT_EQ(network.posts(variant.placeBet)[0].host, variant.scene == "DNT" ? "socket.test" : "api.test");
    EXPECT_EQ(game.wallet(), "9900");
}

// The first reply takes 500 ms and the second comes at once, so they arrive in reverse order.
// Booking by arrival would put 1000 on spot "1" instead of 10.
TEST_P(EveryGame, AReplyIsBookedToItsOwnTap)
{
    // Some games number their spots from 1 and have no "0".
    const QString other = game.spot("0") ? "0" : "2";
    openQuietly();
    network.answer(variant.placeBet, R"({"code":200})", 500ms);
    bet(10, "1");
    network.answer(variant.placeBet, R"({"code":200})");
    bet(1000, other);
    wait(1s);
    EXPECT_EQ(game.spot("1")->stake(), 10);
    EXPECT_EQ(game.spot(other)->stake(), 1000);
    // Neither reply names a wallet, so the starting amount stands.
    EXPECT_EQ(game.wallet(), "10000");
}

TEST_P(EveryGame, OnlyCode200BooksABet)
{
    openQuietly();
    network.answer(variant.placeBet, R"({"code":406,"message":"Too little","wallet":"1"})");
    bet(50, "1");
    // Comparing two booleans checks both ways: the message must show in the variant's own place
    // and must be absent from the others. An empty refusal expects none of the three.
    EXPECT_EQ(game.notice() == "Too little", variant.refusal == "notice");
    EXPECT_EQ(toasts.contains("Too little"), variant.refusal == "toast");
    EXPECT_EQ(game.lowBalance(), variant.refusal == "low balance");

    network.answer(variant.placeBet, R"({"code":411})");
    bet(50, "1");
    network.fail(variant.placeBet);
    bet(50, "1");
    // After a 406, a 411 and a failed request nothing is staked, though games that put the chip
    // down at the tap keep all three chips. The wallet of "1" in the 406 reply is ignored as well.
    EXPECT_EQ(game.spot("1")->stake(), 0);
    EXPECT_EQ(chipsOn("1"), variant.chipAtTap ? 3 : 0);
    EXPECT_EQ(game.wallet(), "10000");
    EXPECT_EQ(scene(), variant.scene);
}

// Repeats the close of round 77 during its reveal and again after a new last second; both must be
// ignored. Then round 79 opens while 78 is being revealed, and a repeated close of 78 must neither
// ask for a second result nor touch the 50 staked on 79.
TEST_P(EveryGame, ARoundEndsOnceAndUnderItsOwnId)
{
    openQuietly();
    close("77");
    close("77");
    wait(12s);
    timer("1");
    close("77");
    wait(12s);
    EXPECT_THAT(resultsAskedFor(), ElementsAre("77"));
    ASSERT_EQ(network.emits(variant.event + "_timer").size(), variant.timerRequests);
    const QString argument =
        variant.timerArgument.isEmpty() ? variant.event + "_timer" : variant.timerArgument;
    // Some games send another name inside the request than the one they send it under, so the
    // content is checked apart from the event.
    for (const auto &request : network.emits(variant.event + "_timer"))
        EXPECT_TRUE(request.data.contains(argument.toUtf8()));
    EXPECT_EQ(audio.timesHeard.value(Clip::RoundLost), variant.sounds ? 1 : 0);

    close("78");
    timer("1");
    status({.id = "79"});
    // In these games the timer event above fell into the reveal and opened nothing; a further one
    // after the clean-up is needed before a bet is taken.
    if (variant.opensAfterCleanUp) {
        wait(12s);
        timer("1");
    }
    bet(50, "1");
    close("78");
    wait(12s);
    EXPECT_THAT(resultsAskedFor(), ElementsAre("77", "78"));
    EXPECT_EQ(game.spot("1")->stake(), 50);
}

TEST_P(EveryGame, ALateOpenStatusOfARoundThatHasEndedTakesNoBet)
{
    openQuietly();
    close("77");
    // An open status for the id that has just closed must not reopen it, or the bet below would go
    // to a finished round.
    status({.id = "77"});
    bet(50, "1");
    EXPECT_THAT(network.posts(variant.placeBet), IsEmpty());
    EXPECT_FALSE(game.bettingBanner());
    wait(12s);
    EXPECT_THAT(resultsAskedFor(), ElementsAre("77"));
}

TEST_P(EveryGame, TheCloseShowsZeroOnTheTimerOrLeavesItAlone)
{
    ui();
    openQuietly();
    close("77");
    play("wait 0.5");
    // The quiet opening leaves the timer at "1", which is what stays on it in games that do not
    // write the zero.
    const QString shown = variant.keepsTimerAtClose ? "1" : "0";
    EXPECT_EQ(game.timerText(), shown);
    EXPECT_THAT(ui().texts(), Contains(shown));
    // The time left drops to zero in either case; only the text differs.
    EXPECT_EQ(game.timeLeft(), 0);
}

// The close of round 77 never arrives here. Its result must still be asked for, and its stake and
// chips must be gone once round 78 is open.
TEST_P(EveryGame, ARoundMissedOverADroppedLinkIsSettledAndTheNextOnePlays)
{
    openQuietly();
    bet(100, "1");
    network.dropLinks();
    settle();
    EXPECT_EQ(game.reconnecting(), variant.reconnects);
    wait(10s);
    EXPECT_FALSE(game.reconnecting());

    timer("1");
    status({.id = "78"});
    EXPECT_EQ(game.spot("1")->stake(), 0);
    EXPECT_EQ(chipsOn("1"), 0);
    close("78");
    wait(12s);
    EXPECT_THAT(resultsAskedFor(), ElementsAre("77", "78"));
}

// Feeds in a timer that is no number, broken or empty payloads and fields of the wrong type, with
// the window up so that the view has to cope too. Then a close with an impossible winner and 60
// unknown cards runs its full course, and a normal round must follow.
TEST_P(EveryGame, NonsenseHarmsNeitherTheViewNorTheNextRound)
{
    ui();
    timer("soon");
    for (const QString payload : {"", "{", "[]", "{}", R"({"game_data":[],"bot_user":[{"coin":"many"}]})",
                                  R"({"game_data":[{"status":"1"}],"last_winning":[7,{"winning":"99"}]})"})
        push("_status", payload);
    timer("1");
    status({.id = "5", .status = "1", .winning = "-3", .cards = QStringList(60, "zz"), .past = {"", "99"}});
    play("wait 12");

    openQuietly();
    bet(100, "1");
    EXPECT_EQ(game.spot("1")->stake(), 100);
    close("77");
    play("wait 12");
    // Round 5 counts because it has an id; the payloads without one must ask for nothing.
    EXPECT_THAT(resultsAskedFor(), ElementsAre("5", "77"));
}

// The strip of past winners is still waiting to be filled after an empty status, so the next
// status can fill it.
TEST_P(EveryGame, AStatusWithoutARoundDoesNotUseUpTheStrip)
{
    push("_status", "{}");
    status({.past = {"1"}});
    EXPECT_THAT(game.strip(), ElementsAre("1"));
}

TEST_P(EveryGame, ButtonsClickOnlyInGamesWithSound)
{
    services().audio.playButtonSound();
    EXPECT_EQ(audio.timesHeard.value(Clip::Button), variant.sounds ? 1 : 0);
    game.leave();
    settle();
    services().audio.playButtonSound();
    // Leaving the game lets the button sound through again, so each variant hears exactly one
    // click more than before.
    EXPECT_EQ(audio.timesHeard.value(Clip::Button), variant.sounds ? 2 : 1);
}

// A status of an earlier round that comes late, over a slow link, while round 901 is open.
struct LateStatus {
    const char *name;
    // Rounds 899 and 900 were played to their end here; otherwise the table opened as 900 closed.
    bool playedBefore;
    StatusEvent status;
};

void PrintTo(const LateStatus &late, std::ostream *out)
{
    *out << late.name;
}

// The late closes name "0" as the winner while the test's stake lies on "1". If one were applied
// to the open round, the stake would be lost.
const LateStatus lateStatuses[] = {
    {"TheCloseOfTheRoundThatEndedAsTheTableOpened",
     false,
     {.id = "900", .status = "1", .winning = "0", .cards = {"9", "RS4"}}},
    {"AnOpenStatusOfTheRoundThatEndedAsTheTableOpened", false, {.id = "900"}},
    {"TheCloseOfTheRoundBeforeTheLastThatEndedHere",
     true,
     {.id = "899", .status = "1", .winning = "0", .cards = {"9", "RS4"}}},
};

struct ALateStatus : TestWithParam<std::tuple<Variant, LateStatus>>, GameTable {
    ALateStatus() : GameTable(std::get<0>(GetParam()))
    {
        // Replaces the loss set by the base, so that a result shown at the wrong time can be
        // recognised by its amount.
        network.answer(variant.getResult, R"({"code":102,"win_amount":95})");
    }

    // Games show the win either as a toast or as a notice, so both are looked at.
    bool showsTheWin() const
    {
        const QString win = "congratulation!! You Won 95";
        return toasts.contains(win) || game.notice() == win;
    }

    const LateStatus &late = std::get<1>(GetParam());
};

INSTANTIATE_TEST_SUITE_P(, ALateStatus, Combine(ValuesIn(variants), ValuesIn(lateStatuses)),
                         [](const auto &info) {
                             return std::get<0>(info.param).event.toStdString() + '_' +
                                    std::get<1>(info.param).name;
                         });

// Stakes 50 on round 901, sends the late status followed by a repeat of 901's open one, and checks
// that stake, label, chips, wallet and requests are unchanged. Only then does 901 close and pay.
TEST_P(ALateStatus, LeavesTheOpenRoundsStakeUntilItsOwnCloseSettlesIt)
{
    if (late.playedBefore) {
        for (const QString id : {"899", "900"}) {
            timer("1");
            status({.id = id});
            close(id);
            wait(12s);
        }
        // The earlier rounds showed the same win, and their toasts would be taken for one of round
        // 901.
        toasts.clear();
    } else {
        close("900");
    }
    // The rounds asked for so far depend on the case, so later checks compare with this list.
    const QStringList asked = resultsAskedFor();
    timer("1");
    status({.id = "901"});
    bet(50, "1");
    const qsizetype chips = chipsOn("1");
    const qsizetype refreshes = network.posts("api/User/profile").size();

    status(late.status);
    status({.id = "901"});
    EXPECT_EQ(game.spot("1")->stake(), 50);
    // The label may be the stake alone or the stake followed by more text; the space keeps "500"
    // from passing as "50".
    EXPECT_TRUE(label("1").startsWith("50 ") || label("1") == "50") << label("1").toStdString();
    EXPECT_EQ(chipsOn("1"), chips);
    EXPECT_EQ(resultsAskedFor(), asked);
    EXPECT_FALSE(showsTheWin());
    EXPECT_EQ(network.posts("api/User/profile").size(), refreshes);
    EXPECT_EQ(game.wallet(), "9900");

    // Uses the variant's own cards because some games work with the cards to decide which spot is
    // paid.
    status({.id = "901", .status = "1", .winning = "1", .cards = variant.cardsOfOne});
    qsizetype toPlayer = 0;
    qsizetype toBots = 0;
    bool won = false;
    // Looks every 100 ms for 12 seconds, since flying chips and the message are gone again by the
    // end. The player's chips are taken as a peak, as one chip is seen in several steps; the bots'
    // are summed because any at all is wrong.
    for (int step = 0; step < 120; ++step) {
        wait(100ms);
        toPlayer = std::max(toPlayer, chipsToPlayer());
        for (int seat = 0; seat < betting::botSeatCount; ++seat)
            toBots += chipsToBot(seat);
        won = won || showsTheWin();
    }
    EXPECT_EQ(resultsAskedFor(), asked + QStringList{"901"});
    EXPECT_TRUE(won);
    EXPECT_EQ(toPlayer, chips);
    EXPECT_EQ(toBots, 0);
}

// A result is money: every game writes it with every digit that the reply gave.
TEST(Result, WritesTheAmountInFull)
{
    // The amounts have more than six digits on purpose: Qt's default number format would turn
    // 12345678 into "1.23457e+07". Fractions and an amount sent as a string are included.
    struct Case {
        QString scene;
        QString event;
        QString getResult;
        QByteArray reply;
        QString shown;
    };
    const Case cases[] = {
        // clang-format off
        {"AndarBahar_NewSecene", "ander_bahar", "api/AnderBahar/get_result", R"({"code":102,"win_amount":12345678})", "congratulation!! You Won 12345678"},
        {"DNT", "dragon_tiger", "api/DragonTiger/get_result", R"({"code":103,"diff_amount":2500000.75})", "Better Luck Next Time, You Lost 2500000.75"},
        {"EuropeanRoulette_mobile", "roulette", "api/roulette/get_result", R"({"code":102,"win_amount":12345678})", "congratulation!! You Won 12345678"},
        {"EuropeanRoulette_mobile", "roulette", "api/roulette/get_result", R"({"code":103,"win_amount":0,"diff_amount":987654321})", "Better Luck Next Time, You Lost 987654321"},
        {"Animal Roullete", "animal_roulette", "api/AnimalRoulette/get_result", R"({"code":102,"win_amount":12345678.5})", "congratulation!! You Won 12345678.5"},
        {"CarRoullete", "car_roulette", "api/CarRoulette/get_result", R"({"code":103,"diff_amount":2500000.75})", "Better Luck Next Time, You Lost 2500000.75"},
        {"JhundiMunda", "jhandi_munda", "api/JhandiMunda/get_result", R"({"code":102,"win_amount":"1234567.8"})", "congratulation!! You Won 1234567.8"},
        {"Color_Prediction", "color_prediction", "api/ColorPrediction/get_result", R"({"code":102,"win_amount":12345678})", "congratulation!! You Won 12345678"},
        {"ColorVerticle", "color_prediction", "api/ColorPrediction/get_result", R"({"code":103,"diff_amount":98765432.25})", "Better Luck Next Time, You Lost 98765432.25"},
        // clang-format on
    };
    int shots = 0;
    for (const Case &game : cases) {
        SCOPED_TRACE(game.shown.toStdString() + " in " + game.scene.toStdString());
        ScriptedTable<betting::Round> table(game.scene, game.event);
        table.network.answer(game.getResult, game.reply);
        table.ui();
        table.status({}); // the portrait board opens at the first timer after a status
        table.openQuietly();
        table.status({.status = "1", .winning = "1", .cards = {"9", "RS4"}});
        // The counter gives each picture its own name, as a scene can occur more than once.
        table.play("expect " + game.shown + "\nwait 0.4\nshot result-in-full-" + QString::number(++shots));
        EXPECT_THAT(table.ui().texts(), Contains(game.shown));
    }
}

// Five statuses after one timer event each start a chain of bot bets, and every chain adds ten
// chips in three seconds, 50 in all. From the last second on the count must stand still.
TEST(SimulatedPlayers, ChainsPileUpAndStopAtTheLastSecond)
{
    ScriptedTable<betting::Round> table("Baccarat", "baccarat");
    const QImage own = table.services().profile.sprite();
    const auto chips = [&] {
        return table.chipsOn("0") + table.chipsOn("1") + table.chipsOn("2") + table.chipsOn("3") +
               table.chipsOn("4");
    };
    table.timer("9");
    for (int i = 0; i < 5; ++i)
        table.status({});
    // Counted after the statuses, so chips thrown at once are left out of the 50.
    const qsizetype before = chips();
    table.wait(3s);
    EXPECT_EQ(chips() - before, 5 * 10);

    table.timer("1");
    const qsizetype atTheEnd = chips();
    table.wait(3s);
    EXPECT_EQ(chips(), atTheEnd);

    // Rows count from zero, so row 5 is the sixth bot.
    const betting::BotSeat seat = table.game.players()->seatsRows()[5];
    EXPECT_EQ(seat.name + ' ' + seat.coin, "Bot 6 1.5k");
    EXPECT_FALSE(seat.face.isNull());
    // Giving the bots their faces must leave the player's own picture alone.
    EXPECT_EQ(table.services().profile.sprite(), own);
}

// The coin sound stands for a new crowd here: the second status after the same timer event adds
// none, and one after the next event does.
TEST(SimulatedPlayers, OnlyATimerEventLetsAStatusStartAnotherCrowd)
{
    ScriptedTable<betting::Round> table("Head&Tail", "head_tail");
    table.timer("9");
    table.status({});
    table.status({});
    EXPECT_EQ(table.audio.timesHeard.value(Clip::Coin), 1);
    table.timer("8");
    table.status({});
    EXPECT_EQ(table.audio.timesHeard.value(Clip::Coin), 2);
}

TEST(SimulatedPlayers, StopWhenTheLinkDrops)
{
    ScriptedTable<betting::Round> table("Head&Tail", "head_tail");
    table.timer("9");
    table.status({});
    // Set before the links drop, so that the game cannot simply connect again and have its bots go
    // on.
    table.network.offline = true;
    table.network.dropLinks();
    table.settle();
    const qsizetype chips = table.chipsOn("0");
    table.wait(60s);
    EXPECT_EQ(table.chipsOn("0"), chips);
}

TEST(History, SharesAreOverTheRoundsCounted)
{
    const auto labels = [](const QStringList &past) {
        QStringList found;
        for (const betting::Share &share : betting::sharesOf(past, {"0", "2", "1"}))
            found.append(share.label);
        return found;
    };
    // The 20 rounds give 12/20, 3/20 and 5/20, in the order in which the spots are asked for
    // rather than sorted.
    EXPECT_THAT(labels(QStringList(12, "0") + QStringList(3, "2") + QStringList(5, "1")),
                ElementsAre("60%", "15%", "25%"));
    // The unknown "9" is left out of the total as well; counted, it would make "0" 10 of 11, about
    // 91%.
    EXPECT_THAT(labels(QStringList(10, "0") << "9"), ElementsAre("100%", "0%", "0%"));
    // No rounds at all give zeros instead of a division by zero.
    EXPECT_THAT(labels({}), ElementsAre("0%", "0%", "0%"));
}

} // namespace
