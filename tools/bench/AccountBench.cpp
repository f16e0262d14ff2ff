// The account screens' two heavy loads: a very long statement, and a full-size photo.

#include "Work.h"
#include "account/profile/MainPanelAPI.h"
#include "app/Router.h"
#include "support/Rig.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void answerWithLongStatement(Rig &rig)
{
    QByteArrayList rows;
    // Amounts run from -100.50 to 99.50 and repeat every 200 rows; row 0 has the -100.50 that the
    // statement benches wait for as "-100.5".
    for (int i = 0; i < 10'000; ++i) {
        rows.append(
            QString(
                R"({"id":"%1","user_id":"1042","source":"Andar Bahar","source_id":"%1","amount":"%2.50",)"
                R"("admin_commission":"0","current_wallet":"8450.00","added_date":"2025-01-15 14:07:09","isDeleted":"0"})")
                .arg(i)
                .arg(i % 200 - 100)
                .toUtf8());
    }
    rig.network.answer("api/User/getStatement", R"({"code":200,"statement":[)" + rows.join(',') + "]}");
}

// Searches depth first. The count alone could also fit an item that does not scroll, so contentY
// must exist as well; the statement has to be loaded first, or nothing matches.
QQuickItem *longList(QQuickItem *item)
{
    if (item->property("count") == 10'000 && item->property("contentY").isValid())
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *list = longList(child))
            return list;
    }
    return nullptr;
}

// From the tap to the rows being laid out; to stay within 100 ms.
void openLongStatement(benchmark::State &state)
{
    Rig rig;
    answerWithLongStatement(rig);
    rig.ui().wait(3s); // the home page has its pictures by then
    for ([[maybe_unused]] auto run : state) {
        rig.services().router.openPanel("Statement");
        rig.ui().expect("-100.5");
        // Leaving the panel is not timed, but it must finish so that the next run opens it afresh.
        state.PauseTiming();
        rig.ui().tap("leave");
        rig.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(openLongStatement)->Unit(benchmark::kMillisecond)->Iterations(10)->Apply(leastRuns);

// The main thread's share of each frame of a fast fling.
void scrollLongStatement(benchmark::State &state)
{
    Rig rig;
    answerWithLongStatement(rig);
    rig.services().router.openPanel("Statement");
    rig.ui().expect("-100.5");
    QQuickItem *list = longList(rig.ui().window().contentItem());
    double position = 0;
    double slowest = 0;
    for ([[maybe_unused]] auto frame : state) {
        // The slowest frame is kept beside the benchmark's mean, in which one stutter among 600
        // frames would vanish. At 120 units a frame the fling covers 72,000 units.
        slowest = std::max(slowest, millisecondsOf([&] {
                               list->setProperty("contentY", position += 120);
                               rig.ui().wait(16ms);
                           }));
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(scrollLongStatement)->Unit(benchmark::kMillisecond)->Iterations(600)->Apply(leastRuns);

// The longest turn of the main thread between picking a 12-megapixel photo and its request being answered.
void uploadLargePhoto(benchmark::State &state)
{
    Rig rig;
    QImage photo(4000, 3000, QImage::Format_RGB32);
    // Noise compresses badly, so the JPEG stays large, and the default seed repeats the same photo
    // in each run. At 4 bytes a pixel a row takes 16,000 bytes with no padding, so one straight
    // write fills the image.
    std::generate_n(reinterpret_cast<QRgb *>(photo.bits()), 4000 * 3000, std::minstd_rand());
    rig.device.galleryFile = rig.dataDir.filePath("photo.jpg");
    photo.save(rig.device.galleryFile);
    rig.network.answer("api/user/update_profile", R"({"code":200})");
    auto &panel = rig.openPanel<account::MainPanelAPI>("Profile");

    double slowest = 0;
    for ([[maybe_unused]] auto run : state) {
        panel.gallery()->openGallery();
        // Each pass measures one turn of the event loop. The sleep lies outside the measured part
        // and gives work on other threads real time to go on.
        do {
            slowest = std::max(slowest, millisecondsOf([&] {
                                   rig.clock.advance(16ms);
                                   QCoreApplication::processEvents();
                               }));
            QThread::msleep(16);
        } while (panel.gallery()->busy());
    }
    state.counters["slowest_turn_ms"] = slowest;
    state.counters["form_MB"] = rig.network.posts("api/user/update_profile").at(0).form.size() / 1e6;
}
// Real time, because the main thread's CPU time would miss the sleeps and any work on other
// threads.
BENCHMARK(uploadLargePhoto)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime()->Apply(leastRuns);

} // namespace
