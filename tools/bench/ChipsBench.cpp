// A busy betting table: the cost of a frame, and whether rounds leave anything behind.

#include "Heap.h"
#include "Work.h"
#include "games/betting/ChipLayer.h"
#include "games/betting/Round.h"
#include "support/Rig.h"
#include "ui/art/Pieces.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace betting;

namespace {

constexpr int chipCount = 20'000;
constexpr int flyingCount = chipCount / 4;
constexpr int frames = 30;

// The client's own work for a frame: moving the chips, polishing, and bringing the scene graph up to date.
// What the graphics driver does with it is left out.
double millisecondsAFrame(QQuickWindow &window, const std::function<void()> &move)
{
    QElapsedTimer timer;
    std::vector<double> times;
    const QObject listener;
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &listener,
        [&] { times.push_back(timer.nsecsElapsed() / 1e6); }, Qt::DirectConnection);
    for (int frame = 0; frame < frames; ++frame) {
        timer.start();
        move();
        window.grabWindow();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double withOneNode(Rig &rig)
{
    Chips &chips = *rig.controller<Round>().chips();
    for (int i = 0; i < chipCount; ++i) {
        chips.throwChip(chipValues[i % 4], place::bot(i % botSeatCount), place::spot(QString::number(i % 3)),
                        i < flyingCount ? 2s : 0s);
    }
    rig.wait(600ms);
    const double time = millisecondsAFrame(rig.ui().window(), [&] { rig.clock.advance(17ms); });
    chips.clear();
    return time;
}

double withAnItemEach(Rig &rig)
{
    QQuickItem table(rig.ui().window().contentItem());
    std::vector<ChipFace *> items;
    for (int i = 0; i < chipCount; ++i) {
        auto *chip = items.emplace_back(new ChipFace);
        chip->setParent(&table);
        chip->setParentItem(&table);
        chip->setProperty("value", chipValues[i % 4]);
        chip->setSize({34, 34});
        chip->setPosition({rig.random.real(200, 1000), rig.random.real(300, 500)});
    }
    return millisecondsAFrame(rig.ui().window(), [&] {
        for (ChipFace *chip : std::span(items).first(flyingCount)) {
            chip->setPosition(chip->position() + QPointF(2, 1));
            chip->setRotation(chip->rotation() + 1);
        }
    });
}

// The node is to stay within 2 ms, and the ratio above 10.
void busyTableFrame(benchmark::State &state)
{
    Rig rig({.games = false});
    rig.play("open DNT\nwait 1");
    for (auto _ : state) {
        const double node = withOneNode(rig);
        const double items = withAnItemEach(rig);
        state.counters["node_ms"] = node;
        state.counters["items_ms"] = items;
        state.counters["ratio"] = items / node;
        state.SetIterationTime(node / 1000);
    }
}
BENCHMARK(busyTableFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(leastRuns);

// The heap after 20 rounds and after 60. The practice server's own record of the rounds is in both.
void memoryFromRoundToRound(benchmark::State &state)
{
    Rig rig;
    rig.play("open DNT");
    const auto kilobytesAfter = [&](int rounds) {
        rig.wait(rounds * 25s);
        rig.network.allPosts.clear();
        rig.network.allEmits.clear();
        return heapKilobytes();
    };
    for (auto _ : state) {
        const double early = kilobytesAfter(20);
        state.counters["heap_kb"] = early;
        state.counters["growth_kb_a_round"] = (kilobytesAfter(40) - early) / 40;
    }
}
BENCHMARK(memoryFromRoundToRound)->Iterations(1)->Unit(benchmark::kMillisecond)->Apply(leastRuns);

} // namespace
