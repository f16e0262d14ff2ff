/*
 * Plays Andar Bahar rounds from scripted events and checks when the cards are revealed, what is
 * dealt and how the table is cleared. A close has to carry cards and meet the round's own last
 * second before it starts the reveal, and many cases here send one of the two without the other. A
 * parameterised suite leaves a last second unused in three ways and checks that the next round
 * does not inherit it. The rest covers the whole pack, the keyboard and menu, and a round that
 * opens early.
 */
#include "games/betting/BettingKit.h"
#include "games/betting/andarbahar/AndarBaharSocketConnection.h"

#include <QTest>

using namespace testing;

namespace {

const Visit andarBahar{.tile = 1,
                       .scene = "AndarBahar_NewSecene",
                       .name = "andarbahar",
                       .spots = {"0", "1", "1"},
                       .revealShown = 3200ms};

struct AndarBahar : Test, ScriptedTable<andarbahar::AndarBaharSocketConnection> {
    AndarBahar() : ScriptedTable("AndarBahar_NewSecene", "ander_bahar")
    {
        network.answer("api/AnderBahar/place_bet", R"({"code":200,"wallet":"9900"})");
    }
};

TEST(AndarBaharPlayed, FromItsTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, andarBahar);
}

TEST(AndarBaharPlayed, OnLongPhonesAndTablets)
{
    playOnOtherShapes(andarBahar);
}

// Sends three closes: with cards at 2 seconds, without cards at 1, and with cards at 1. The first
// already takes the betting banner down, but only the third sets the timer to "0" and deals.
TEST_F(AndarBahar, RevealsOnlyWithCardsWhileTheTimerReadsOne)
{
    timer("2");
    status({.round = {{"main_card", "RS7"}}});
    EXPECT_EQ(game.joker(), "rs7");
    EXPECT_TRUE(game.bettingBanner());

    status({.status = "1", .winning = "1", .cards = {"BL2", "BP7"}});
    EXPECT_FALSE(game.bettingBanner());
    EXPECT_EQ(game.timerText(), "2");
    timer("1");
    status({.status = "1", .winning = "1"});
    EXPECT_EQ(game.timerText(), "1");

    status({.status = "1", .winning = "1", .cards = {"BL2", "nonsense", "BP7"}});
    EXPECT_EQ(game.timerText(), "0");
    wait(2s);
    // The unreadable card is dropped before places are given, so "bp7" takes place 1 and leaves no
    // gap.
    EXPECT_THAT(game.patti()->cardsRows(),
                ElementsAre(DealtCard{.name = "bl2", .place = 0, .turn = 1, .dealt = 1},
                            DealtCard{.name = "bp7", .place = 1, .turn = 1, .dealt = 1}));
    EXPECT_TRUE(game.andarFirst());
}

// A timer event that comes again late, after the last second, leaves the round's close as it was.
TEST_F(AndarBahar, ALateSecondAfterTheLastStillReveals)
{
    timer("3");
    status({});
    timer("2");
    timer("1");
    // The repeated "3" must not undo the last second already seen, or the close below would deal
    // nothing.
    timer("3");
    status({.status = "1", .winning = "0", .cards = {"BL2"}});
    EXPECT_EQ(game.timerText(), "0");
    wait(8s);
    EXPECT_TRUE(game.waitingBanner());

    // The next round's last second is its own.
    timer("15");
    status({.id = "902"});
    timer("2");
    status({.id = "902", .status = "1", .winning = "0", .cards = {"BL2"}});
    // Still "2": the last second of the round before must not let this close reveal.
    EXPECT_EQ(game.timerText(), "2");
}

// How a round that has shown its last second may end without a reveal.
enum class Unrevealed { ClosedWithoutCards, CloseLostWithTheLink, CountdownBetweenRounds };

// The names are looked up by the enum's value, so both lists must keep the same order.
std::string nameOf(Unrevealed way)
{
    const char *names[] = {"ClosedWithoutCards", "CloseLostWithTheLink", "CountdownBetweenRounds"};
    return names[static_cast<int>(way)];
}

struct AndarBaharAfterALastSecond : AndarBahar, WithParamInterface<Unrevealed> {
    // Round "77" shows its joker and its last second, and ends without a reveal of its own.
    void endRoundUnrevealed()
    {
        status({.round = {{"main_card", "RS7"}}});
        timer("30");
        wait(1s);
        timer("1");
        switch (GetParam()) {
        case Unrevealed::ClosedWithoutCards:
            status({.status = "1", .winning = "0", .round = {{"main_card", "RS7"}}});
            break;
        case Unrevealed::CloseLostWithTheLink:
            network.dropLinks();
            wait(10s);
            break;
        case Unrevealed::CountdownBetweenRounds:
            // This close does reveal. The last second left over is that of the countdown below,
            // which runs while no round is open.
            status({.status = "1", .winning = "0", .cards = {"BL2"}, .round = {{"main_card", "RS7"}}});
            wait(8s);
            for (const QString seconds : {"3", "2", "1"})
                timer(seconds);
            break;
        }
    }

    QStringList resultsAskedFor() const
    {
        QStringList ids;
        for (const auto &post : network.posts("api/AnderBahar/get_result"))
            ids.append(post.field("game_id"));
        return ids;
    }
};

// Closes round 78 first at 2 seconds, where a leftover last second would wrongly start the reveal,
// and then at 1, where it must start. The close is sent twice there, yet only one result may be
// asked for.
TEST_P(AndarBaharAfterALastSecond, TheNextRoundRevealsInItsOwnLastSecondOnly)
{
    endRoundUnrevealed();
    // One of the ways has asked for a result by now and others may not have, so the checks below
    // are relative.
    const QStringList before = resultsAskedFor();

    status({.id = "78", .round = {{"main_card", "BP9"}}});
    EXPECT_EQ(game.joker(), "bp9");
    EXPECT_LT(game.jokerTurn(), 1) << "the joker of the next round turns up";
    timer("15");
    // The time left is a share of the round, and the first timer event of the new round sets it
    // back to full.
    EXPECT_EQ(game.timeLeft(), 1);
    timer("2");
    const StatusEvent close{.id = "78", .status = "1", .winning = "1", .cards = {"BL2", "BP7"}};
    status(close);
    EXPECT_EQ(game.timerText(), "2");
    // Long enough for both cards to show if the reveal had started by mistake.
    wait(6s);
    EXPECT_THAT(game.patti()->cardsRows(), IsEmpty());
    EXPECT_EQ(resultsAskedFor(), before);

    timer("1");
    status(close);
    EXPECT_EQ(game.timerText(), "0");
    status(close);
    wait(6s);
    EXPECT_EQ(game.patti()->cardsRows().size(), 2);
    EXPECT_EQ(resultsAskedFor(), before + QStringList{"78"});
}

// The same rounds on screen, with a bet of the player's own on the next one.
TEST_P(AndarBaharAfterALastSecond, OnScreenTheNextRoundRevealsInItsOwnLastSecondOnly)
{
    network.answer("api/AnderBahar/get_result", R"({"code":102,"win_amount":100,"bet_amount":50})");
    const QString won = "congratulation!! You Won 100";
    const QString lost = "Better Luck Next Time, You Lost ";
    ui();
    endRoundUnrevealed();

    status({.id = "78", .round = {{"main_card", "BP9"}}});
    timer("15");
    play("expect Place your bets\ntap chip.50\ntap spot.1\nexpect 50 / 0");
    ASSERT_EQ(network.posts("api/AnderBahar/place_bet").value(0).form,
              "user_id=1042&token=test-token&game_id=78&bet=1&amount=50");

    timer("2");
    const StatusEvent close{.id = "78", .status = "1", .winning = "1", .cards = {"BL2", "BP7"}};
    status(close);
    // The "0" must be absent too, as it would mean that the reveal has begun.
    EXPECT_TRUE(ui().texts().contains("2") && !ui().texts().contains("0")) << "the timer reads 2";
    // Checks twice a second for six seconds, because a message that came and went would escape a
    // single look at the end.
    for (int step = 0; step < 12; ++step)
        play("wait 0.5\nreject " + won + "\nreject " + lost);
    EXPECT_FALSE(resultsAskedFor().contains("78"));

    timer("1");
    status(close);
    EXPECT_TRUE(ui().texts().contains("0") && !ui().texts().contains("1"))
        << "the timer reads 0 at the reveal";
    status(close);
    play("expect " + won);
    play("wait 0.5\nshot andarbahar-after-a-last-second\nreject " + lost);
    EXPECT_EQ(game.patti()->cardsRows().size(), 2);
    EXPECT_EQ(resultsAskedFor().count("78"), 1);

    // Once the message has gone, one more close of the same round must not bring it back or ask
    // for the result again.
    play("wait 2\nreject " + won);
    status(close);
    play("wait 6\nreject " + won);
    EXPECT_EQ(resultsAskedFor().count("78"), 1);
}

INSTANTIATE_TEST_SUITE_P(, AndarBaharAfterALastSecond,
                         Values(Unrevealed::ClosedWithoutCards, Unrevealed::CloseLostWithTheLink,
                                Unrevealed::CountdownBetweenRounds),
                         [](const TestParamInfo<Unrevealed> &info) { return nameOf(info.param); });

// All 52 cards have to be down within three seconds, with the winning spot lit by then. Five
// seconds later the table is cleared and waits for the next round.
TEST_F(AndarBahar, AWholePackIsDealtBeforeTheWinnerBlinks)
{
    // Four suits of 13 ranks; the joker's own card is among them.
    QStringList pack;
    for (const QString suit : {"RP", "BL", "RS", "BP"}) {
        for (const QString &rank : QString("A 2 3 4 5 6 7 8 9 10 J Q K").split(' '))
            pack.append(suit + rank);
    }
    ui();
    openQuietly();
    status({.status = "1", .winning = "0", .cards = pack, .round = {{"main_card", "RSK"}}});
    play("wait 3\nshot andarbahar-whole-pack");
    ASSERT_EQ(game.patti()->cardsRows().size(), 52);
    EXPECT_EQ(game.patti()->cardsRows().last().dealt, 1);
    EXPECT_FALSE(game.andarFirst());
    EXPECT_TRUE(lit("0"));

    wait(5s);
    EXPECT_THAT(game.patti()->cardsRows(), IsEmpty());
    EXPECT_TRUE(game.waitingBanner());
}

TEST_F(AndarBahar, ThePKeyDealsAgainAndTheMainMenuButtonLeaves)
{
    ui();
    openQuietly();
    status({.status = "1", .winning = "1", .cards = {"BL2", "BP7"}});
    play("wait 2");
    // The key clears the table at once and deals the same cards again without a new status.
    QTest::keyClick(&ui().window(), Qt::Key_P);
    EXPECT_THAT(game.patti()->cardsRows(), IsEmpty());
    wait(2s);
    EXPECT_EQ(game.patti()->cardsRows().size(), 2);

    play("tap mainmenu\nscene ZUQHomePage\nwait 0.2");
    EXPECT_EQ(network.openLinks(), 0);
}

// Round 78 opens while 77 is still being cleared up. The cards are gathered and the winning chip
// flies to the player, while the losing one stays on "0".
TEST_F(AndarBahar, AnEarlyNextRoundGathersTheCardsAndLeavesTheLosingChips)
{
    // The code says 103, but a win amount above zero is still shown as a win, here 50.
    network.answer("api/AnderBahar/get_result", R"({"code":103,"win_amount":50,"diff_amount":10})");
    openQuietly();
    bet(10, "0");
    bet(50, "1");
    status({.status = "1", .winning = "1", .cards = {"BL2", "BP7"}, .past = {"0"}});
    wait(5s);
    status({.id = "78", .past = {"1", "0"}});
    wait(500ms);
    EXPECT_EQ(game.patti()->cardsRows().value(1).gathered, 1);
    EXPECT_EQ(chipsToPlayer(), 1);
    EXPECT_EQ(game.notice(), "congratulation!! You Won 50");
    // The first status of round 78 came during the clean-up and leaves the strip empty; the repeat
    // below fills it.
    EXPECT_THAT(game.strip(), IsEmpty());

    status({.id = "78", .past = {"1", "0"}});
    EXPECT_THAT(game.strip(), ElementsAre("1", "0"));
    wait(4s);
    EXPECT_THAT(game.patti()->cardsRows(), IsEmpty());
    EXPECT_EQ(chipsOn("0"), 1);
    // The next round is already open, so there is nothing to wait for.
    EXPECT_FALSE(game.waitingBanner());
}

} // namespace
