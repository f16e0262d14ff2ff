#include "games/poker/PokerGameSocketManager.h"
#include "games/table/PotKit.h"

using poker::PokerGameSocketManager;

namespace {

TEST(PokerPlay, HandAfterHandFromTheTileToAWalletThatAddsUp)
{
    Rig rig;
    rig.play("tap tile.21\ntap join.0\nscene GamePlay\nwait 4\nshot poker-countdown");
    auto &table = rig.controller<PokerGameSocketManager>();
    const auto isOver = [&] { return table.winnerSeat() >= 0; };

    // What the player does on their first turns of each hand; after those they check or call.
    const QList<QStringList> plans{{}, {"", "raise.confirm"}, {"", "raise"}, {"pack"}};
    for (int hand = 0; hand < plans.size(); ++hand) {
        const double before = rig.player().wallet();
        for (int turn = 0;; ++turn) {
            rig.waitUntil([&] { return table.canCall() || table.canCheck() || isOver(); });
            if (isOver())
                break;
            const QString planned = plans[hand].value(turn);
            const QString move = !planned.isEmpty() ? planned : table.canCall() ? "call" : "check";
            if (move == "raise.confirm")
                rig.play("tap raise.slider");
            rig.play(QString("wait 1.5\nshot poker-%1\ntap %1\nwait 0.2").arg(move));
        }
        rig.play(QString("wait 0.6\nexpect Winner\nshot poker-winner-%1").arg(hand));

        double pot = 0;
        for (const table::Standing &standing : table.standingsRows())
            pot += standing.bet.toDouble();
        const double staked = table.standingsRows()[0].bet.toDouble();
        EXPECT_DOUBLE_EQ(rig.player().wallet(), before - staked + (table.winnerSeat() == 0 ? pot : 0))
            << hand;
        rig.play("wait 2\nreject Winner");
    }

    const auto moves = rig.network.emits("chaal");
    EXPECT_EQ(std::ranges::count_if(
                  moves, [](const auto &move) { return move.data.contains(R"("chaal_type":"3")"); }),
              2);
    EXPECT_EQ(rig.network.emits("start-game").size(), 4);
    leaveWith(rig, rig.player().wallet());
}

} // namespace
