// What a player feels of the shell: the start, a change of scene, and a still screen that lets the battery
// rest.

#include "Work.h"
#include "support/Rig.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <qtestsupport_core.h>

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
    std::vector<double> client, empty, ratios;
    for (auto _ : state) {
        empty.push_back(millisecondsToFirstFrame("empty-window", data.path()));
        client.push_back(millisecondsToFirstFrame("gamehall", data.path()));
        ratios.push_back(client.back() / empty.back());
        state.SetIterationTime(client.back() / 1000);
    }
    state.counters["client_ms"] = median(client);
    state.counters["empty_ms"] = median(empty);
    state.counters["ratio"] = median(ratios);
}
BENCHMARK(startToFirstFrame)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(leastRuns);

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

// From the request to the first frame, on the first visit to every screen; each is to stay within 100 ms.
// The time until the view is built leaves out the drawing, which without a GPU is most of it.
void sceneChange(benchmark::State &state)
{
    Rig rig;
    Router &router = rig.services().router;
    const FreeDrawing drawing(rig.ui().window());
    const auto drawFrame = [&] {
        rig.ui().window().update();
        for (const int before = drawing.frames; drawing.frames == before;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    std::vector<double> built, shown;
    QStringList slow;
    for (auto _ : state) {
        for (const Screen &screen : router.screens()) {
            rig.ui().open(homeScene);
            rig.wait(0.5s);
            drawFrame();
            QElapsedTimer timer;
            timer.start();
            router.load(screen.name);
            rig.clock.advance(0s);
            built.push_back(timer.nsecsElapsed() / 1e6);
            drawFrame();
            shown.push_back(timer.nsecsElapsed() / 1e6);
            if (shown.back() > 100)
                slow.append(
                    QString("%1 (%2/%3)").arg(screen.name).arg(int(built.back())).arg(int(shown.back())));
        }
        state.SetIterationTime(median(shown) / 1000);
    }
    state.counters["built_median_ms"] = median(built);
    state.counters["built_worst_ms"] = std::ranges::max(built);
    state.counters["shown_worst_ms"] = std::ranges::max(shown);
    if (!slow.isEmpty())
        state.SetLabel("over 100 ms (built/shown): " + slow.join(", ").toStdString());
}
BENCHMARK(sceneChange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(leastRuns);

// Ten seconds on the login panel are to draw no frame.
void stillScreen(benchmark::State &state)
{
    Rig rig({.loggedIn = false});
    rig.wait(5s);
    FreeDrawing drawing(rig.ui().window());
    rig.wait(2s);
    QTest::qWait(200);
    drawing.frames = 0;
    for (auto _ : state) {
        rig.wait(100ms);
        QTest::qWait(10);
    }
    state.counters["frames"] = drawing.frames;
}
BENCHMARK(stillScreen)->Iterations(100)->Unit(benchmark::kMillisecond)->Apply(leastRuns);

// A hundred views ask for one picture at every poll: one request a poll, and one decode in all.
void pictureAskedAgainAndAgain(benchmark::State &state)
{
    Rig rig({.games = false});
    rig.wait(5s);
    const QUrl url = rig.configuration.baseUrl + "data/post/avatar7.png";
    const auto requests = [&] { return rig.network.downloads.filter(url.fileName()).size(); };
    const auto requestsBefore = requests();
    QSet<qint64> decoded;
    for (auto _ : state) {
        std::vector<Subscription> views;
        while (views.size() < 100)
            views.push_back(rig.services().pictures.fetch(url, [&](const QImage &image) {
                if (!image.isNull())
                    decoded.insert(image.cacheKey());
            }));
        rig.settle();
    }
    state.counters["requests_a_poll"] = double(requests() - requestsBefore) / state.iterations();
    state.counters["decodes"] = decoded.size();
}
BENCHMARK(pictureAskedAgainAndAgain)->Iterations(100)->Unit(benchmark::kMillisecond)->Apply(leastRuns);

} // namespace
