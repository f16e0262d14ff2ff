#include "Frames.h"
#include "Items.h"
#include "Work.h"
#include "games/betting/aviator/Aviator_Socket.h"

#include <QTest>

namespace {

void aviatorFlightFrame(benchmark::State &state)
{
    Rig rig({.games = false});
    auto &game = rig.open<aviator::Aviator_Socket>("aviator");
    rig.network.answer("api/aviator/place_bet", R"({"code":200,"result":{"id":1}})");
    rig.network.push("/aviator", "next_game_id", "1");
    rig.play("tap bet.1\ntap bet.2\nexpect Cancel");
    rig.network.push("/aviator", "Game", R"({"time":100,"game_id":1,"sec":600})");
    rig.settle();
    measureFrames(state, rig);
    if (!game.flight()->flying())
        state.SkipWithError("the plane was not in the air");
}

BENCHMARK(aviatorFlightFrame)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(leastRuns);

// From a finger lifted off "Cash Out" to the end of the client's work on that frame, as measureFrames()
// counts it. The request must have left by then, with the multiplier that the frame showed.
void aviatorCashOutFrame(benchmark::State &state)
{
    Rig rig({.games = false});
    auto &game = rig.open<aviator::Aviator_Socket>("aviator");
    rig.network.answer("api/aviator/place_bet", R"({"code":200,"result":{"id":1}})");
    rig.network.answer("api/aviator/redeem", R"({"code":200,"user_winning_amt":10})", 1s);
    rig.network.push("/aviator", "next_game_id", "1");
    QQuickWindow &window = rig.ui().window();

    QElapsedTimer timer;
    qint64 synchronized = 0;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, &listener,
                     [&] { synchronized = timer.nsecsElapsed(); });
    // Each flight is a round of its own, as on a real server: a round announced again is not flown again.
    for (int flight = 1; [[maybe_unused]] const auto iteration : state) {
        rig.play("tap bet.1\nexpect Cancel");
        // A climb of 0.28 a frame, so that a frame late would show in the figure.
        rig.network.push("/aviator", "Game",
                         QString(R"({"time":100000,"game_id":%1,"sec":6000})").arg(flight));
        rig.play("expect Cash Out\nwait 1.3");
        const auto at = items::reachablePoint(*items::find(window, "cashout.1"));
        if (!at)
            return state.SkipWithError("no cash-out button to tap");
        const qsizetype sent = rig.network.posts("api/aviator/redeem").size();
        const QString shown = game.multiplier();

        timer.start();
        QTest::mouseClick(&window, Qt::LeftButton, {}, *at);
        rig.clock.advance(16667us);
        window.grabWindow();
        state.SetIterationTime(double(synchronized) / 1e9);

        const auto posts = rig.network.posts("api/aviator/redeem");
        if (posts.size() != sent + 1)
            return state.SkipWithError("the cash-out did not leave in the frame of its tap");
        if (posts.last().field("amount").toDouble() != shown.chopped(1).toDouble())
            return state.SkipWithError(qPrintable("cashed out at " + posts.last().field("amount") +
                                                  " while the screen showed " + shown));
        rig.play("expect You won");
        rig.network.push("/aviator", "next_game_id", QString::number(++flight));
    }
}

BENCHMARK(aviatorCashOutFrame)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(leastRuns);

} // namespace
