// What a player feels of the shell: the start, a change of scene, and a still screen that lets the battery rest.

#include "support/Rig.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// From starting the process to the line that Qt Quick logs once it has shown a frame.
double millisecondsToFirstFrame(const QString &program, const QString &dataDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("GAMEHALL_API_URL", "http://127.0.0.1:1");
    environment.insert("GAMEHALL_DATA_DIR", dataDir);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);

    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
    for (QByteArray log; !log.contains("frame rendered in"); log += process.readAll()) {
        if (!process.waitForReadyRead())
            qFatal("%s showed no frame: %s", qPrintable(program), log.constData());
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    process.kill();
    process.waitForFinished();
    return elapsed;
}

// The ratio is to stay within 1.5. The two take turns, so that a busy machine slows both alike.
void startToFirstFrame(benchmark::State &state)
{
    const QTemporaryDir data;
    std::vector<double> client, empty;
    for (auto _ : state) {
        empty.push_back(millisecondsToFirstFrame("empty-window", data.path()));
        client.push_back(millisecondsToFirstFrame("gamehall", data.path()));
        state.SetIterationTime(client.back() / 1000);
    }
    state.counters["client_ms"] = median(client);
    state.counters["empty_ms"] = median(empty);
    state.counters["ratio"] = median(client) / median(empty);
}
BENCHMARK(startToFirstFrame)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The driver draws only when asked to; this lets the window draw whenever it wants.
class FreeDrawing final : public QObject
{
public:
    explicit FreeDrawing(QQuickWindow &window)
    {
        window.installEventFilter(this);
        connect(&window, &QQuickWindow::frameSwapped, this, [this] { ++frames; });
        window.update();
    }

    int frames = 0;

private:
    bool eventFilter(QObject *window, QEvent *event) override
    {
        return event->type() == QEvent::UpdateRequest && window->event(event);
    }
};

// From the request to the new scene's first frame, for every scene; each is to stay within 100 ms.
void sceneChange(benchmark::State &state)
{
    Rig rig;
    Router &router = rig.services().router;
    const FreeDrawing drawing(rig.ui().window());
    for (auto _ : state) {
        for (const Screen &screen : router.screens()) {
        }
    }
}

} // namespace
