/*
 * Plays whole hands through the user interface, from the lobby tile to leaving the table, and
 * checks after each hand that the wallet moved by what the standings say. Each planned move needs
 * a second turn, so a hand that ends sooner is followed by another with the same move.
 */
#include "games/poker/PokerGameSocketManager.h"
#include "games/table/PotKit.h"

using poker::PokerGameSocketManager;

namespace {

// Checks or calls to the end of a hand, but for `move` on the second turn. False if that turn never came.
bool playHand(Rig &rig, const QString &move, const QString &shots = "poker-")
{
    auto &table = rig.controller<PokerGameSocketManager>();
    const double before = rig.player().wallet();
    int turns = 0;
    for (;;) {
        rig.waitUntil([&] { return table.canCall() || table.canCheck() || table.winnerSeat() >= 0; });
        // The winner is looked at first, since a hand can end before the player has another turn.
        if (table.winnerSeat() >= 0)
            break;
        const bool isPlanned = ++turns == 2;
        if (isPlanned)
            rig.play("tap raise.slider\nwait 1.5\nshot " + shots + move);
        rig.play("tap " + (isPlanned ? move : table.canCall() ? "call" : "check") + "\nwait 0.2");
    }
    rig.play("wait 0.6\nexpect Winner\nshot " + shots + "winner-after-" + move);

    double pot = 0;
    for (const table::Standing &standing : table.standingsRows())
        pot += standing.bet.toDouble();
    // Adding the own bet back turns the change of the wallet into the gross winnings: with bets of
    // 10 against 10, a win gives 10 + 10 = 20, the whole pot, and a loss -10 + 10 = 0.
    const double won = rig.player().wallet() - before + table.standingsRows()[0].bet.toDouble();
    // A split pot names only one of its winners.
    EXPECT_THAT(
        won, testing::AnyOf(table.winnerSeat() == 0 ? pot : 0, pot / 2, testing::DoubleNear(pot / 3, 0.01)));
    // The winner must be gone before the next call, whose loop would otherwise end at once on the
    // old one.
    rig.play("wait 2\nreject Winner");
    return turns >= 2;
}

TEST(PokerPlay, HandAfterHandFromTheTileToAWalletThatAddsUp)
{
    Rig rig;
    rig.play("tap tile.21\ntap join.0\nscene GamePlay\nwait 4\nshot poker-countdown");

    int hands = 0;
    for (const char *move : {"raise.confirm", "raise", "pack"}) {
        // Repeats the same move until a hand reaches its second turn; the limit of 20 keeps bad
        // luck from looping forever.
        do
            ASSERT_LT(++hands, 20);
        while (!playHand(rig, move));
    }

    const auto isRaise = [](const auto &move) { return move.data.contains(R"("chaal_type":"3")"); };
    // Both raise buttons send type 3, while the pack sends no raise, hence two for three moves.
    EXPECT_EQ(std::ranges::count_if(rig.network.emits("chaal"), isRaise), 2);
    EXPECT_EQ(rig.network.emits("start-game").size(), hands);
    leaveWith(rig, rig.player().wallet());
}

TEST(PokerPlay, ARaiseOfEachKindOnALongPhoneAndATablet)
{
    for (const auto &[shape, size] :
         {std::pair("long", QSize(1600, 720)), std::pair("tablet", QSize(960, 720))}) {
        SCOPED_TRACE(shape);
        Rig rig({.screen = size});
        rig.play("tap tile.21\ntap join.0\nscene GamePlay");
        for (const char *move : {"raise.confirm", "raise"}) {
            int hands = 0;
            while (!playHand(rig, move, QString("poker-") + shape + "-"))
                ASSERT_LT(++hands, 20);
        }
        leaveWith(rig, rig.player().wallet());
    }
}

} // namespace
