// Long runs on the manual clock: whatever a round or a change of scene leaves behind adds up here. And the
// memory of the whole client at its busiest table, beside the least that a Qt Quick window takes.

#include "Heap.h"
#include "Work.h"
#include "support/Rig.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

// Rounds of Dragon vs Tiger, its views included, with a bet in each. Growth is to stay under 5%.
void soakBusiestTable(benchmark::State &state)
{
    Rig rig;
    rig.play("open DNT\nwait 2\ntap chip.10");
    const auto playRounds = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            rig.play("tap spot.0\nwait 25");
            rig.network.allPosts.clear();
            rig.network.allEmits.clear();
            rig.toasts.clear();
        }
        return heapKilobytes();
    };
    for (auto _ : state) {
        const double warm = playRounds(work(50, 1));
        const double after = playRounds(work(450, 1));
        state.counters["heap_kb_warm"] = warm;
        state.counters["heap_kb_after_500"] = after;
        state.counters["growth_percent"] = (after - warm) / warm * 100;
    }
}
BENCHMARK(soakBusiestTable)->Iterations(1)->Unit(benchmark::kSecond)->Apply(leastRuns);

// Every scene in turn, views included. Growth is to stay under 5%.
void soakSceneChanges(benchmark::State &state)
{
    Rig rig;
    QStringList scenes;
    for (const Screen &screen : rig.services().router.screens()) {
        if (screen.name != loaderScene && screen.name != mainScene &&
            !screen.name.contains("Panel", Qt::CaseInsensitive))
            scenes.append(screen.name);
    }
    rig.ui();
    int next = 0;
    const auto changeScenes = [&](int changes) {
        for (int change = 0; change < changes; ++change) {
            rig.services().router.load(scenes.at(next++ % scenes.size()));
            rig.wait(2s);
            rig.network.allPosts.clear();
            rig.network.allEmits.clear();
        }
        rig.services().router.load(homeScene);
        rig.wait(2s);
        return heapKilobytes();
    };
    for (auto _ : state) {
        const double warm = changeScenes(int(scenes.size()));
        const double after = changeScenes(work(200, 1));
        state.counters["scenes"] = double(scenes.size());
        state.counters["heap_kb_warm"] = warm;
        state.counters["heap_kb_after_200"] = after;
        state.counters["growth_percent"] = (after - warm) / warm * 100;
    }
}
BENCHMARK(soakSceneChanges)->Iterations(1)->Unit(benchmark::kSecond)->Apply(leastRuns);

// The peak resident memory of a running process, in MB. Read from the process itself: what the kernel reports
// to a parent when a child ends includes the memory of the parent that spawned it.
double peakMegabytesOf(pid_t process)
{
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read the status of process %d", process);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.sliced(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    qFatal("process %d reports no peak memory", process);
}

// Runs a program of this folder with `input` on its standard input until it has written `until`, and gives
// its peak resident memory in MB then.
double peakMegabytes(const char *program, const QByteArray &input, const QByteArray &until)
{
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        qFatal("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    const QByteArray path = (QCoreApplication::applicationDirPath() + '/' + program).toLocal8Bit();
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path.constData(), &actions, nullptr, argv, environ) != 0)
        qFatal("cannot start %s", program);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (write(in[1], input.constData(), input.size()) != input.size())
        qFatal("cannot write to %s", program);

    QByteArray said;
    char buffer[4096];
    double peak = 0;
    for (ssize_t got; peak == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, got);
        if (said.contains(until))
            peak = peakMegabytesOf(child);
    }
    kill(child, SIGKILL);
    close(in[1]);
    close(out[0]);
    waitpid(child, nullptr, 0);
    if (peak == 0)
        qFatal("%s ended before it wrote \"%s\": %s", program, until.constData(), said.constData());
    return peak;
}

// The ratio is to stay within 2. bench.sh starts a practice server for drive to talk to; without one, drive
// runs a practice server in its own process, and the client's figure includes it. The client starts as on a
// new phone, with no data of its own, and the peak is read at the table: what drive does to end, such as
// writing a screenshot, is not the client's.
void peakMemoryAtBusiestTable(benchmark::State &state)
{
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    const QByteArray dataDir = qgetenv("GAMEHALL_DATA_DIR");
    for (auto _ : state) {
        // Each run on a new phone, which the last one's login does not carry over to.
        const QTemporaryDir data;
        qputenv("GAMEHALL_DATA_DIR", data.path().toLocal8Bit());
        const double empty = peakMegabytes("empty-window", {}, "frame rendered in");
        const double client = peakMegabytes("drive",
                                            "type login.mobile 9000000001\ntype login.password practice\n"
                                            "tap login.submit\nwait 3\ntap tile.10\nscene DNT\n"
                                            "tap chip.10\ntap spot.0\nwait " +
                                                QByteArray::number(work(120, 1)) + "\nnames\n",
                                            "spot.0\n");
        state.counters["client_MB"] = client;
        state.counters["empty_MB"] = empty;
        state.counters["ratio"] = client / empty;
    }
    if (dataDir.isEmpty())
        qunsetenv("GAMEHALL_DATA_DIR");
    else
        qputenv("GAMEHALL_DATA_DIR", dataDir);
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_FORCE_STDERR_LOGGING");
}
BENCHMARK(peakMemoryAtBusiestTable)->Iterations(1)->Unit(benchmark::kSecond)->Apply(leastRuns);

} // namespace
