#include "Work.h"
#include "games/table/PotTable.h"
#include "support/Rig.h"

#include <benchmark/benchmark.h>

namespace {

// From a parsed status to the view's updated bindings, over the statuses of a hand's first round.
void redrawPotTable(benchmark::State &state, const QString &scene)
{
    Rig rig;
    rig.play("open " + scene);
    table::TableLink *link = rig.controller<table::PotTable>().link();

    QList<Json> statuses;
    const auto recording = QObject::connect(link, &table::TableLink::polled, [&](const Json &status) {
        if (status.integer("game_status") == table::GameStatus::Running)
            statuses.append(status);
    });
    rig.waitUntil([&] { return statuses.size() == 5; });
    QObject::disconnect(recording);

    qsizetype next = 0;
    for ([[maybe_unused]] auto run : state) {
        emit link->polled(statuses[next++ % statuses.size()]);
        // Chips that are sent flying must land, or they would pile up.
        state.PauseTiming();
        rig.wait(1s);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(redrawPotTable, teenPatti, "TeenPatti_GamePlay")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->Apply(leastRuns);
BENCHMARK_CAPTURE(redrawPotTable, poker, "GamePlay")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->Apply(leastRuns);

} // namespace
