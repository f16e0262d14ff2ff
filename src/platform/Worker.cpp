#include "platform/Worker.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {

// Not the global pool: Qt's image conversions wait on that one, and would deadlock inside it. Few threads:
// each keeps fonts and an allocator's arena of its own, which at fifteen threads cost 29 MB more at the peak.
struct Pool : QThreadPool {
    Pool() { setMaxThreadCount(std::min(maxThreadCount(), 4)); }
};

QThreadPool &pool()
{
    static Pool pool;
    return pool;
}

} // namespace

Subscription runOffThread(std::function<void()> work, std::function<void()> done)
{
    const auto waiting = std::make_shared<std::function<void()>>(std::move(done));
    pool().start([work = std::move(work), waiting] {
        work();
        QMetaObject::invokeMethod(qApp, [waiting] {
            if (const auto call = std::exchange(*waiting, {}))
                call();
        });
    });
    return Subscription([waiting] { *waiting = {}; });
}

void finishOffThreadWork()
{
    do {
        // Ends the idle threads too: what Qt keeps for each thread, such as fonts, must go while Qt is there.
        pool().waitForDone();
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    } while (pool().activeThreadCount() > 0);
}
