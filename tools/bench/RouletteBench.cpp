#include "Frames.h"
#include "Work.h"
#include "games/betting/roulette/RouletteManager.h"

namespace {

// With a stack on every area, from the camera's move to the ball's slowest lap.
void rouletteSpinFrame(benchmark::State &state)
{
    Rig rig({.games = false});
    roulette::SceneRoulette &table = *rig.open<roulette::RouletteManager>("EuropeanRoulette_mobile").table();
    rig.ui().wait(1s);
    for (int code = 0; code < table.stacksRows().size(); ++code)
        table.applyBet(code, 10);
    rig.ui().wait(1s);
    table.onButtonRoll([] { return QString("17"); });
    measureFrames(state, rig);
}

BENCHMARK(rouletteSpinFrame)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(leastRuns);

} // namespace
