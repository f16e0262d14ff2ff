// Plays a hostile server to every screen: its events, its replies, lost links and time, in any order. Each
// line of the input is a line of a Transcript; the tests leave real ones where GAMEHALL_FUZZ_SEEDS names a
// folder. Whatever came before, closing the screens must leave no request, link or routine of theirs.

#include "app/Router.h"
#include "support/Rig.h"

#include <QGuiApplication>
#include <QJsonDocument>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "fuzz-tables: %s\n", what);
        std::abort();
    }
}

QJsonValue payload(const QString &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(('[' + data + ']').toUtf8());
    return document.isArray() && document.array().size() == 1 ? document.array().first() : QJsonValue(data);
}

struct Harness {
    Harness()
    {
        rig.wait(2s);
        closeAll();
        links = rig.network.openLinks();
        calls = rig.clock.pendingCalls();
        for (const Screen &screen : rig.services().router.screens())
            names.append(screen.name);
    }

    bool settled() const
    {
        return rig.network.openRequests() == 0 && rig.network.openLinks() == links &&
               rig.clock.pendingCalls() == calls;
    }

    void closeAll()
    {
        rig.services().router.closeAll();
        rig.wait(100ms);
    }

    // An unknown name still picks a screen, so that mutations keep opening something.
    const QString &screen(const QString &name) const
    {
        const auto found = std::ranges::find(names, name);
        return found != names.end() ? *found : names.at(qHash(name) % names.size());
    }

    void play(const QString &input)
    {
        const QStringList lines = input.split('\n');
        for (const QString &line : lines) {
            if (line.startsWith('=')) {
                const QString path = line.sliced(1).section(' ', 0, 0);
                rig.network.queue(path, line.section(' ', 1).toUtf8());
            }
        }
        for (const QString &line : lines) {
            if (line.startsWith('@') && screen(line.sliced(1)) != loaderScene)
                rig.services().router.load(screen(line.sliced(1)));
            else if (line.startsWith('+'))
                rig.services().router.openPanel(screen(line.sliced(1)));
            else if (line.startsWith('~'))
                rig.wait(std::chrono::milliseconds(std::clamp(line.sliced(1).toInt(), 0, 20'000)));
            else if (line == "!")
                rig.network.dropLinks();
            else if (line.startsWith('/'))
                rig.network.push(line.section(' ', 0, 0), line.section(' ', 1, 1),
                                 payload(line.section(' ', 2)));
        }
        rig.wait(100ms);
        closeAll();
        // A toast and a picture download are the app's own, and may still be under way.
        for (int tenth = 0; tenth < 50 && !settled(); ++tenth)
            rig.wait(100ms);
        rig.network.clearQueues();
        rig.network.allPosts.clear();
        rig.network.allEmits.clear();
        rig.network.downloads.clear();
        rig.toasts.clear();
        require(rig.network.openRequests() == 0, "a request outlived its screen");
        require(rig.network.openLinks() == links, "a link outlived its screen");
        require(rig.clock.pendingCalls() == calls, "a routine outlived its screen");
    }

    Rig rig{Rig::Options{.games = false}};
    QStringList names;
    qsizetype links = 0;
    std::size_t calls = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    static Harness harness;
    harness.play(QString::fromUtf8(data, qsizetype(size)));
    return 0;
}
