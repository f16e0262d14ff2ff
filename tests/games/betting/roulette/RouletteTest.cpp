/*
 * Drives the roulette table through scripted rounds, taps and timed waits. Two sides keep their
 * own books: the manager posts bets and counts what is really staked, while the scene holds the
 * stacks, the tally and a balance that starts at 1000. A closing status starts the spin, the wheel
 * takes its number five seconds later, the win shows within 15.6 seconds, the result is requested
 * shortly after, and then the table is cleared. Later tests play full visits, the double zero
 * wheel and the painting of the rotor.
 */
#include "../BettingKit.h"
#include "Items.h"
#include "games/betting/roulette/RouletteManager.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>
#include <QtMath>

namespace roulette {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString scene = "EuropeanRoulette_mobile";
const QString betPath = "api/Roulette/place_bet";

struct Roulette : testing::Test, ScriptedTable<RouletteManager> {
    Roulette() : ScriptedTable(roulette::scene, "roulette")
    {
        network.answer(betPath, R"({"code":200,"wallet":"9950"})");
    }

    const ChipStack &stack(int code) { return table.stacksRows()[code]; }

    // Closes the round and waits past the win and the result request. The table is given back a
    // little later, so tests that need it cleared wait two seconds more.
    void playOut(const QString &id, const QString &winning)
    {
        status({.id = id, .status = "1", .winning = winning});
        wait(17s);
    }

    SceneRoulette &table = *game.table();
};

TEST_F(Roulette, PlaysARoundOnTheServersWordsAndTimes)
{
    network.answer("api/roulette/get_result", R"({"code":103,"win_amount":50,"diff_amount":20})");
    // Before the round opens a bet without an amount is dropped silently; once it is open the same
    // bet brings a notice.
    bet(0, "17");
    EXPECT_EQ(game.notice(), "");
    openQuietly();
    bet(0, "17");
    EXPECT_EQ(game.notice(), "Please select your amount");
    bet(50, "17");
    // The server gets this bet as well, but the table takes one bet an area: three posts, and a
    // tally of 50 + 100 = 150.
    bet(10, "17");
    bet(100, "44");
    ASSERT_EQ(network.posts(betPath).size(), 3);
    EXPECT_EQ(network.posts(betPath)[2].host, "socket.test");
    EXPECT_EQ(network.posts(betPath)[2].form, "user_id=1042&token=test-token&game_id=77&bet=44&amount=100");
    EXPECT_EQ(table.textBet(), "Bet: 150.00");
    EXPECT_EQ(game.wallet(), "9950");

    status({.status = "1", .winning = "17"});
    // A repeated close must not start a second spin, and the next round's status must not stop the
    // running one.
    status({.status = "1", .winning = "17"});
    status({.id = "78"});
    EXPECT_EQ(audio.timesHeard[Clip::BallRoll], 1);
    wait(15.6s);
    EXPECT_EQ(table.result()->resultText(), "17");
    EXPECT_EQ(table.result()->resultColor(), Qt::white);
    EXPECT_EQ(table.result()->winText(), "1800.00");
    // 1000 - 150 + 50 * 36 = 2650. This is the table's own balance; the server's wallet stays
    // apart in game.wallet().
    EXPECT_EQ(table.textBalance(), "2650.00");
    EXPECT_EQ(audio.timesHeard[Clip::BallDrop], 5);
    EXPECT_TRUE(network.posts("api/roulette/get_result").isEmpty());
    wait(300ms);
    EXPECT_EQ(network.posts("api/roulette/get_result").value(0).form,
              "user_id=1042&token=test-token&game_id=77");
    // The notice tells the server's win_amount, not the 1800 that the table worked out.
    EXPECT_EQ(game.notice(), "congratulation!! You Won 50");

    wait(3s);
    EXPECT_EQ(stack(17).chip + stack(44).chip, 0);
    EXPECT_EQ(table.camera()->closeUp(), 0);
    // Round 78 is already known, but the table takes no bet until the next timer arrives.
    bet(10, "17");
    EXPECT_EQ(network.posts(betPath).size(), 3);
    timer("20");
    settle();
    EXPECT_EQ(table.result()->winText(), "");
    bet(10, "17");
    EXPECT_EQ(stack(17).value, 10);
    EXPECT_TRUE(network.allEmits.isEmpty());
}

TEST_F(Roulette, ARefusedBetLeavesTheTallyAndIsNeverSettled)
{
    openQuietly();
    bet(10, "1");
    network.answer(betPath, R"({"code":406,"message":"Closed"})");
    bet(10, "1"); // the refusal of a second tap is not the first one's
    bet(10, "44");
    EXPECT_EQ(game.notice(), "Closed");
    network.fail(betPath);
    bet(10, "43");
    network.answer(betPath, R"({"code":402,"message":"No money"})");
    bet(10, "40");
    EXPECT_EQ(table.textBet(), "Bet: 10.00");
    // A refusal or a failed request takes the chip off at once. Code 402 leaves it lying for
    // nearly a second, though the tally has already dropped it.
    EXPECT_EQ(stack(44).chip + stack(43).chip, 0);
    wait(800ms);
    EXPECT_EQ(stack(40).chip, 10);
    wait(200ms);
    EXPECT_EQ(stack(40).chip, 0);

    playOut("77", "1");
    EXPECT_EQ(table.result()->winText(), "360.00");
}

TEST_F(Roulette, TheScreenShowsWhatIsReallyStakedWhateverTheTallySays)
{
    openQuietly();
    // Two taps on 17 stake 100 while its stack shows 50, so it gets a tag; the 50 on 44 matches
    // its stack and gets none. Undo takes 44 off the table but not off the server, so its tag
    // appears then.
    play("tap chip.50\ntap spot.17\ntap spot.17\ntap spot.44\nwait 0.2\nexpect 100 staked\nreject 50 staked\n"
         "tap undo\nexpect 50 staked\nexpect Bet: 50.00\nwait 2\nshot roulette-staked");
    network.answer(betPath, R"({"code":402})");
    bet(10, "17");
    // Three accepted bets of 50; the refused 10 adds nothing.
    EXPECT_EQ(game.staked(), 150);

    playOut("77", "1");
    EXPECT_EQ(game.staked(), 0);
}

// The stacks and the tags are made at the first bet: one that the table did not stack still shows its stake.
TEST_F(Roulette, AFirstBetThatStacksNothingStillShowsItsStake)
{
    openQuietly();
    play("tap chip.10\nreject staked");
    // Blocking the scene while calling the manager directly gives a bet that is staked but never
    // stacked.
    table.blockBets();
    game.placeBet("17");
    settle();
    table.releaseBets();
    EXPECT_EQ(stack(17).chip, 0);
    play("expect 10 staked\ntap spot.5\nexpect Bet: 10.00");
    EXPECT_GT(stack(5).chip, 0);
}

// A bet's label rises beside the table, clear of every control, and the labels of quick bets follow one
// another, each readable.
TEST_F(Roulette, BetLabelsRiseClearOfTheControlsAndOfEachOther)
{
    openQuietly();
    play("tap chip.50\ntap spot.0\ntap spot.1\ntap spot.2\ntap spot.3");
    QStringList covered;
    qsizetype together = 0;
    for (int frame = 0; frame < 40; ++frame) {
        ui().wait(50ms);
        QList<QRectF> labels;
        QList<std::pair<QString, QRectF>> controls;
        // Labels are compared with the enabled, named items of each frame. Controls that are
        // disabled at that moment do not count as covered.
        for (QQuickItem *item : items::visible(ui().window())) {
            if (item->objectName() == "floatingBet")
                labels.append(items::sceneRect(*item));
            else if (!item->objectName().isEmpty() && item->isEnabled())
                controls.append({item->objectName(), items::sceneRect(*item)});
        }
        together = std::max(together, labels.size());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            for (const auto &[name, place] : controls) {
                if (labels[i].intersects(place) && !covered.contains(name))
                    covered.append(name);
            }
            for (qsizetype j = i + 1; j < labels.size(); ++j) {
                if (labels[i].intersects(labels[j]) && !covered.contains("floatingBet"))
                    covered.append("floatingBet");
            }
        }
        if (frame == 8)
            play("shot roulette-bet-labels");
    }
    EXPECT_THAT(covered, testing::IsEmpty());
    // All four labels must have been visible in one frame, otherwise the overlap check would have
    // had little to compare.
    EXPECT_EQ(together, 4);

    // However fast the bets come, no label is left to rise long after its bet.
    for (int tap = 0; tap < 30; ++tap)
        game.placeBet("17");
    settle();
    wait(2s);
    EXPECT_THAT(game.betLabelsRows(), testing::IsEmpty());
}

TEST_F(Roulette, ANumberWithoutAPocketOrAMissedCloseGivesTheTableBack)
{
    // None of these is a number from 0 to 36. The stake of 50 must come back, so each turn ends at
    // 1000.00 again.
    for (const auto &[id, winning] : {std::pair("1", "37"), {"2", "red"}, {"3", "-1"}}) {
        timer("9");
        status({.id = id});
        bet(50, "0");
        ASSERT_EQ(stack(0).value, 50);
        playOut(id, winning);
        wait(2s);
        EXPECT_EQ(table.textBalance(), "1000.00");
        EXPECT_EQ(table.camera()->closeUp(), 0);
        EXPECT_FALSE(table.spinning());
    }
    openQuietly();
    bet(50, "0");
    // Round 77 never closes; the next round's status alone clears its stack. The old bet on 0 must
    // then win nothing when 78 draws 0.
    status({.id = "78"});
    EXPECT_EQ(stack(0).chip, 0);
    playOut("78", "0");
    EXPECT_EQ(table.result()->winText(), "");
    EXPECT_EQ(table.result()->resultColor(), Qt::green);
    // The three unusable results must not have entered the history.
    EXPECT_THAT(table.result()->history(), ElementsAre("0"));
}

// A status of the round before, late over a slow link, leaves the open round's stacks on the table.
TEST_F(Roulette, ALateStatusOfTheRoundBeforeLeavesTheStacks)
{
    network.answer("api/roulette/get_result", R"({"code":102,"win_amount":1800})");
    // The close of a round that was over before the table opened must not lead to a result
    // request.
    status({.id = "76", .status = "1", .winning = "3"});
    openQuietly();
    bet(50, "17");
    for (const QString state : {"1", "0"})
        status({.id = "76", .status = state, .winning = "3"});
    status({});
    EXPECT_EQ(stack(17).value, 50);
    EXPECT_EQ(table.textBet(), "Bet: 50.00");
    EXPECT_THAT(network.posts("api/roulette/get_result"), IsEmpty());

    playOut("77", "17");
    EXPECT_EQ(table.result()->winText(), "1800.00");
    EXPECT_EQ(network.posts("api/roulette/get_result").size(), 1);
}

// The wheel takes the number five seconds after the close, from the round's last word by then; the next
// round's status has no say in it.
TEST_F(Roulette, TheWheelReadsTheRoundsLastStatusAtTheHandOver)
{
    struct Case {
        QString closing;
        QString later;
        bool laterIsTheNextRound;
        QString shown;
    };
    int round = 10;
    // An empty number is filled in later, a number is corrected later, and a number stands against
    // the next round's 17.
    for (const Case &spin :
         {Case{"", "17", false, "17"}, Case{"9", "17", false, "17"}, Case{"5", "17", true, "5"}}) {
        SCOPED_TRACE(spin.closing.toStdString());
        const QString id = QString::number(++round);
        timer("9");
        status({.id = id});
        // With 50 on both 17 and 5, each case ends in a win of 1800.00, and the result text tells
        // which number was taken.
        play("tap chip.50\ntap spot.17\ntap spot.5\nwait 0.2");
        status({.id = id, .status = "1", .winning = spin.closing});
        // Just short of the five seconds, so the later status still comes before the wheel reads
        // its number.
        wait(4.5s);
        if (spin.laterIsTheNextRound)
            status({.id = QString::number(++round), .winning = spin.later});
        else
            status({.id = id, .status = "1", .winning = spin.later});
        play("wait 6\nexpect 1800.00");
        EXPECT_EQ(table.result()->resultText(), spin.shown);
        wait(7s);
    }
}

TEST_F(Roulette, TheDrawnBallLiesInTheDrawnPocketAndTheStripKeepsFifteen)
{
    for (int number = 0; number <= 36; ++number) {
        timer("9");
        playOut(QString::number(number), QString::number(number));
        const WheelDrive &wheel = *table.wheel();
        // The ball's bearing clockwise from the top, with y pointing down. Adding 720 below keeps
        // the difference to the wheel's angle positive before it is turned into one of 37 pockets.
        const double bearing = qRadiansToDegrees(std::atan2(wheel.ball().x(), -wheel.ball().y()));
        EXPECT_EQ(wheel.numbers()[qRound((bearing - wheel.angle() + 720) / 360 * 37) % 37], number);
        EXPECT_NEAR(wheel.ball().toVector2D().length(), 123, 1);
    }
    // Newest first: of the 37 draws the last fifteen remain, 36 down to 22.
    EXPECT_EQ(table.result()->history().join(' '), "36 35 34 33 32 31 30 29 28 27 26 25 24 23 22");
}

// The table's sounds overlap: the bounces after the landing leave the win sounding, and only a sixteenth
// sound takes the source of the oldest.
TEST_F(Roulette, TableSoundsTakeFifteenSourcesInTurn)
{
    const auto winsSounding = [&] {
        return std::ranges::count_if(audio.playing.keys(), [&](AudioSource source) {
            return source != AudioSource::Game && audio.playing[source] == Clip::RoundWin;
        });
    };
    openQuietly();
    bet(50, "17");
    status({.status = "1", .winning = "17"});
    wait(15.5s);
    EXPECT_EQ(table.result()->winText(), "1800.00");
    EXPECT_EQ(audio.timesHeard[Clip::BallDrop], 5);
    EXPECT_EQ(winsSounding(), 1);

    AudioManager &sounds = *table.sounds();
    // This win and fourteen chips fill all fifteen sources, so the spin's own win has been
    // replaced and one is left. The next chip takes the source of this win, by then the oldest.
    sounds.soundPlay(AudioManager::Sound::Win);
    for (int chip = 1; chip <= 14; ++chip)
        sounds.soundPlay(AudioManager::Sound::Chip);
    EXPECT_EQ(winsSounding(), 1);
    sounds.soundPlay(AudioManager::Sound::Chip);
    EXPECT_EQ(winsSounding(), 0);
}

TEST_F(Roulette, RebetStacksTheLastRoundAgainWithinTheLimit)
{
    openQuietly();
    bet(50, "1");
    bet(1000, "2");
    playOut("77", "1");
    wait(2s);
    timer("9");
    settle();
    table.rebet();
    settle();
    // The balance of 1750 would cover both bets, but 1000 is over the repeat limit, so only the 50
    // is stacked again and the limit flashes.
    EXPECT_EQ(table.textBet(), "Bet: 50.00");
    EXPECT_GT(table.limitFlash(), 0);
    // Rebet fills the table without posting, so the count stays at the two original bets.
    EXPECT_EQ(network.posts(betPath).size(), 2);
}

TEST_F(Roulette, EveryAreaIsPickedByAFingerThroughThePerspective)
{
    openQuietly();
    play("pointer touch\ntap chip.10");
    for (int code = 0; code < 133; ++code) {
        play("tap spot." + QString::number(code));
        settle();
        // The posts are read in tap order, so a finger that lands on a neighbouring area fails at
        // that very code.
        ASSERT_EQ(network.posts(betPath).value(code).field("bet"), QString::number(code));
    }
    play("expect Bet: 1330.00\ntap undo\nexpect Bet: 1320.00\ntap clear\nexpect 1000.00");
}

TEST_F(Roulette, PointingLightsTheCoveredNumbersOnlyWhileBetsAreTaken)
{
    // Area 111 is "124n5", which covers 1, 2, 4 and 5 but not 3.
    table.pointAt(111);
    EXPECT_TRUE(stack(111).lit && stack(1).lit && stack(5).lit && !stack(3).lit);
    EXPECT_EQ(table.toolTip(), "0");
    table.blockBets();
    EXPECT_FALSE(stack(1).lit);

    timer("1");
    status({.status = "1", .winning = "3"});
    // Releasing the block must not reopen betting in a closed round.
    table.releaseBets();
    EXPECT_FALSE(table.betsEnabled());
    EXPECT_EQ(table.toolTip(), "");
}

TEST_F(Roulette, TheMenusSettingsLastAndItsExitLeaves)
{
    timer("9");
    status({.past = {"0", "32", "15"}});
    play("tap menu\ntap mute\ntap music\ntap volume\nwait 1\nshot roulette-menu");
    EXPECT_NEAR(audio.volumes[AudioSource::Music], 0.1, 0.01);
    play("tap history\nexpect 32\ntap menu.table\nexpect fps)\nshot roulette-menu-table\n"
         "tap exit\ntap confirm.yes\nscene ZUQHomePage\nwait 0.1");
    EXPECT_EQ(network.openLinks(), 0);

    // The table is opened anew, so the volume and the mute must come from what was kept at the
    // exit: the spin sound stays unheard.
    AudioManager &sounds = *open<RouletteManager>(roulette::scene).table()->sounds();
    EXPECT_EQ(network.openLinks(), 1);
    sounds.soundPlay(AudioManager::Sound::Spin);
    EXPECT_EQ(audio.timesHeard[Clip::BallRoll], 0);
    EXPECT_NEAR(audio.volumes[AudioSource::Music], 0.1, 0.01);
}

TEST_F(Roulette, NoBetPassesTheExitDialogAndTheReconnectPanelGoesWithTheLinkBack)
{
    openQuietly();
    ui().wait(0s);
    QTest::keyClick(&ui().window(), Qt::Key_Escape);
    play("expect Leave the table?");
    bet(10, "1");
    EXPECT_TRUE(network.posts(betPath).isEmpty());
    play("tap confirm.no\ntap spot.1");

    network.dropLinks();
    play("expect Connection lost\nwait 10\nreject Connection lost");
    // The single post is the tap after the dialog was dismissed; the bet made under the dialog was
    // not kept back and sent later.
    EXPECT_EQ(network.posts(betPath).size(), 1);
}

TEST(RouletteWheel, TheDoubleZeroWheelDrawsItsOwnNumber)
{
    Rig rig({.games = false});
    // Declared before the table so that it outlives the scene it owns.
    Controller owner(rig.services());
    SceneRoulette table(&owner, Wheel::american());
    table.onButtonRoll({}); // it draws its own, and asks for none
    rig.wait(16s);
    EXPECT_EQ(table.result()->history().size(), 1);
}

// The largest channel difference between two pictures of one size.
int farthestApart(const QImage &one, const QImage &other)
{
    int farthest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            farthest = std::max({farthest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return farthest;
}

// A new view's drawings are painted in bands on the workers; a look that changes while the table plays is
// painted whole, in place. For the rotor the two are one picture.
TEST(RouletteWheel, TheRotorPaintedInBandsIsThePictureThatItIsPaintedWhole)
{
    Rig rig({.games = false});
    QQuickWindow &window = rig.ui().window();
    QQmlComponent source(qmlEngine(&window));
    source.setData(R"(import QtQuick
        import Gamehall.Roulette
        Rectangle {
            required property list<int> numbers
            width: 380; height: 380; color: "black"
            WheelPart { x: 8; y: 8; width: 364; height: 364; kind: WheelPart.Rotor; numbers: parent.numbers }
        })",
                   {});
    const auto show = [&](const QList<int> &numbers) {
        auto *view = source.createWithInitialProperties(
            {{"parent", window.property("canvas")}, {"numbers", QVariant::fromValue(numbers)}});
        // Without this a mistake in the QML source would show up as a null view; the exception
        // carries its error text.
        if (!view)
            throw std::runtime_error(source.errorString().toStdString());
        return std::unique_ptr<QObject>(view);
    };
    const auto shown = [&] { return window.grabWindow().copy(0, 0, 380, 380); };

    // One without numbers yet has only its rings to paint.
    std::unique_ptr<QObject> view = show({});
    shown();
    view = show(Wheel::european().numbers);
    const QImage inBands = shown();
    rig.settle(); // the picture is let go once in a texture, and the texture with the view
    view = show(Wheel::american().numbers);
    const QImage american = shown();
    // Changing the numbers on a living view takes the whole-painting path, whereas show() makes a
    // new view and takes the banded one.
    view->setProperty("numbers", QVariant::fromValue(Wheel::european().numbers));
    // The two wheels must look clearly different, or a rotor that was never repainted could pass
    // the next check.
    EXPECT_GT(farthestApart(american, inBands), 200);
    EXPECT_LE(farthestApart(shown(), inBands), 2); // smoothing at a band's edge may differ by a shade
}

// 44 and 45 are red and black and spot 0 covers the number that neither has, so at least one of
// these bets wins on any draw.
const Visit roulettePlayed{3, scene, "roulette", {"44", "45", "17", "0", "38", "60", "126", "48"}, 9s};

TEST(RoulettePlay, FromTheTileToAWalletThatAddsUp)
{
    Rig rig;
    playRound(rig, roulettePlayed);
}

TEST(RoulettePlay, OnLongPhonesAndTablets)
{
    playOnOtherShapes(roulettePlayed);
}

} // namespace
} // namespace roulette
