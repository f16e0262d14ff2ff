// drive [SCRIPT]: runs the app from commands in a file or on standard input. See docs/architecture.md.

#include "Driver.h"
#include "Games.h"
#include "Sandbox.h"
#include "Scenes.h"
#include "core/MemoryNetwork.h"
#include "platform/Memory.h"
#include "platform/QtNetwork.h"
#include "platform/RealClock.h"
#include "platform/Worker.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include <fstream>
#include <iostream>

namespace {

// Runs the script line by line and stops at the first failed command, returning 1 as the exit
// code. Output of earlier commands has already been flushed by then.
int play(Driver &driver, std::istream &script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            std::cout << driver.run(QString::fromStdString(line)).toStdString() << std::flush;
        } catch (const Driver::Failure &failure) {
            std::cerr << "line " << number << ": " << line << ": " << failure.what() << '\n';
            return 1;
        }
    }
    return 0;
}

int playInMemory(std::istream &script)
{
    // The one seed feeds both the app's random numbers and the server; text that is not a number
    // gives 0.
    Sandbox sandbox(qEnvironmentVariable("GAMEHALL_SEED", "1").toULongLong());
    // Must be set before the app starts, as the app is built from this configuration.
    sandbox.configuration.dataDir = qEnvironmentVariable("GAMEHALL_DATA_DIR", sandbox.dataDir.path());
    sandbox.server.console = [](const QString &line) { std::cout << line.toStdString() << std::endl; };
    practice::serveGames(sandbox.server);

    practice::MemoryNetwork memory(sandbox.server, sandbox.serverClock);
    Traffic network(memory);
    const auto app = sandbox.startApp(network);
    // Time moves only when the driver calls this function. The locals are destroyed in reverse
    // order, so the driver and app go before the networks and sandbox they refer to.
    Driver driver(app->services(), [&](Seconds duration) { sandbox.passTime(duration); });
    driver.watch(&network);
    return play(driver, script);
}

int playOnline(std::istream &script)
{
    // Declared first so that the folder is removed only after the app using it is gone.
    const QTemporaryDir scratch;
    Configuration configuration = Configuration::load();
    configuration.dataDir = qEnvironmentVariable("GAMEHALL_DATA_DIR", scratch.path());
    // Checked before anything is built, so a bad configuration ends the run without opening a
    // connection.
    if (const QString problem = configuration.problem(); !problem.isEmpty()) {
        std::cerr << problem.toStdString() << '\n';
        return 1;
    }

    RealClock clock;
    Random random(std::random_device{}());
    QtNetwork qtNetwork;
    Traffic network(qtNetwork);
    RecordingAudio audio;
    RecordingDevice device(clock);
    const App app(configuration, {clock, random, network, audio, device}, allScreens());
    // No function for passing time is given here, since the clock is real.
    Driver driver(app.services());
    driver.watch(&network);
    return play(driver, script);
}

} // namespace

int main(int argc, char **argv)
{
    useLessMemory();
    prepareDisplay(argv);
    const QGuiApplication application(argc, argv);
    // Declared after the application, so it runs while that still exists, on the early return too.
    const auto finishWork = qScopeGuard(finishOffThreadWork);

    std::ifstream file;
    // With no argument, or with "-", the script comes from standard input.
    if (argc > 1 && std::string_view(argv[1]) != "-") {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "Cannot read " << argv[1] << '\n';
            return 1;
        }
    }
    std::istream &script = file.is_open() ? file : std::cin;
    // An unset variable and an empty one both choose the run in memory.
    return qEnvironmentVariableIsEmpty("GAMEHALL_API_URL") ? playInMemory(script) : playOnline(script);
}
