/*
 * Sets up, drives and tears down one client against the practice server. The constructor attaches
 * the optional watcher and transcript to the network before it starts the app, and a restart hooks
 * them to the new app's router. Time passes through wait(), which goes by way of the driver once
 * ui() has made one. The destructor runs the last checks while the app still lives, then takes it
 * down.
 */
#include "support/Rig.h"

#include "Games.h"
#include "platform/Worker.h"

#include <QCoreApplication>

Rig::Rig(Options options) : Sandbox(options.seed), m_screen(options.screen), m_servesGames(options.games)
{
    // Must come before restart(), which connects the router only to a watcher and a transcript
    // that exist by then.
    watchWhereLate(options.lateness ? options.lateness : Lateness::fromEnvironment());
    if (qEnvironmentVariableIsSet("GAMEHALL_FUZZ_SEEDS")) {
        m_transcript = std::make_unique<Transcript>(clock);
        network.transcript = m_transcript.get();
    }
    server.reseats = options.reseats;
    if (options.games)
        practice::serveGames(server);
    // Without the practice games, the network opens a channel for whichever namespace the client
    // connects to.
    network.admitsAnyNamespace = !options.games;
    player().token = "test-token";
    restart();
    if (!options.loggedIn)
        return;

    services().preferences.set("Mymobile", player().mobile);
    services().preferences.set("Myid", player().id);
    services().preferences.set("Mytoken", player().token);
    services().internetCheck.done = true;
    session().id = player().id;
    session().token = player().token;
    session().name = player().name;
    session().imgId = session().profilePic = player().picture;
    session().wallet = practice::money(player().wallet());
    wait(300ms);
    // What the start itself requested is dropped, so that a test counts its own requests; emits
    // and toasts are kept.
    network.allPosts.clear();
    network.downloads.clear();
}

Rig::~Rig()
{
    // finish() may let up to 20 seconds pass for the wallet to catch up, so it needs the app
    // running.
    if (m_watcher && m_servesGames)
        m_watcher->finish();
    network.watcher = nullptr;
    // The driver was built on the app's services, so it goes before the app, here and in
    // restart().
    m_driver.reset();
    m_app.reset();
    finishOffThreadWork();
    if (m_transcript && !m_transcript->isEmpty())
        m_transcript->save(qEnvironmentVariable("GAMEHALL_FUZZ_SEEDS"));
}

QString Rig::scene() const
{
    const Screen *active = services().router.activeScene();
    return active ? active->name : QString();
}

void Rig::wait(Seconds duration)
{
    m_driver ? m_driver->wait(duration) : passTime(duration);
}

void Rig::waitUntil(const std::function<bool()> &done, Seconds limit)
{
    // The condition is tested before the limit, so one that already holds passes no time.
    // Otherwise it is tried again every 50 ms, and the end is fixed at the first look.
    for (const Seconds end = clock.now() + limit; !done(); wait(50ms)) {
        if (clock.now() >= end)
            throw std::runtime_error("Waited in vain in scene " + scene().toStdString());
    }
}

Driver &Rig::ui()
{
    if (!m_driver)
        m_driver = std::make_unique<Driver>(
            services(), [this](Seconds duration) { passTime(duration); }, m_screen);
    return *m_driver;
}

void Rig::play(const QString &script)
{
    for (const QString &line : script.split('\n')) {
        const QString command = line.trimmed();
        if (command.startsWith("shot "))
            ui().shot(QCoreApplication::applicationDirPath() + "/../shots/" + command.sliced(5) + ".png");
        else
            fputs(qPrintable(ui().run(command)), stdout);
    }
}

// Under a late network, every play is watched for what must hold in any order.
void Rig::watchWhereLate(std::optional<Lateness> lateness)
{
    network.lateness = std::move(lateness);
    if (!network.lateness)
        return;
    m_watcher = std::make_unique<Watcher>(*this, network.lateness->name());
    network.watcher = m_watcher.get();
}

void Rig::restart()
{
    m_driver.reset();
    m_app.reset();
    m_app = startApp(network);
    // These belong to the new app's services, so each restart has to connect them again.
    QObject::connect(&services().toaster, &Toaster::toasted,
                     [this](const QString &text) { toasts.append(text); });
    if (m_watcher) {
        QObject::connect(&services().router, &Router::opened, m_watcher.get(),
                         [this](const Screen &, Controller *controller) { m_watcher->opened(controller); });
    }
    if (m_transcript) {
        QObject::connect(&services().router, &Router::opened, [this](const Screen &screen, Controller *) {
            m_transcript->opened(screen.name, services().router.activeScene() == &screen);
        });
    }
}
