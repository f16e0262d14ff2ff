// practice-server: both servers of the service on one loopback port, with play money and no memory.

#include "Games.h"
#include "core/Listener.h"
#include "core/Profiles.h"
#include "platform/RealClock.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

// Ends with endl, which flushes, so a program reading the output through a pipe gets each line at
// once and not when a buffer fills.
void say(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

// The 1 is for main() to return as the exit status.
int fail(const QString &why)
{
    std::cerr << why.toStdString() << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QGuiApplication, whose constructor picks the platform plugin from this
    // variable.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // it draws pictures with text in them, but shows nothing
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(
        "Stands in for the API and socket servers. Clients must bring the tokens that it finds in\n"
        "GAMEHALL_ACCESS_TOKEN and GAMEHALL_AVIATOR_TOKEN. GAMEHALL_PRACTICE_TOKEN fixes the practice\n"
        "player's session token, so that a stored login outlasts the server.");
    options.addHelpOption();
    options.addOption({"port", "The port to listen on; any free one if left out.", "number", "0"});
    // The default seed is drawn at start-up, so two runs deal differently unless they are given
    // the same seed.
    options.addOption(
        {"seed", "Deals the same cards each time.", "number", QString::number(std::random_device()())});
    options.addOption(
        {"speed", "Lets time run this many times faster, as tests over real sockets do.", "factor", "1"});
    options.process(application);

    bool isPort = false;
    bool isSeed = false;
    bool isSpeed = false;
    // toUShort() clears isPort both for text that is no number and for values beyond 65535, so
    // 65536 ends in the error below.
    const quint16 port = options.value("port").toUShort(&isPort);
    const quint64 seed = options.value("seed").toULongLong(&isSeed);
    const double speed = options.value("speed").toDouble(&isSpeed);
    if (!isPort || !isSeed)
        return fail("The port and the seed must be whole numbers, the port below 65536.");
    if (!isSpeed || speed <= 0)
        return fail("The speed must be a number above 0.");

    // Locals are destroyed in reverse order: the listener goes first, then the server, then the
    // clock it was built with.
    RealClock clock(speed);
    practice::Server server(clock, {.accessToken = qEnvironmentVariable("GAMEHALL_ACCESS_TOKEN"),
                                    .aviatorToken = qEnvironmentVariable("GAMEHALL_AVIATOR_TOKEN"),
                                    .seed = seed});
    server.console = say;
    // A reference, so the assignment changes the account's own token. With the variable unset, the
    // token falls back to itself.
    QString &sessionToken = server.accounts.practicePlayer().token;
    sessionToken = qEnvironmentVariable("GAMEHALL_PRACTICE_TOKEN", sessionToken);
    practice::serveProfiles(server);
    practice::serveGames(server);

    practice::Listener listener(server);
    if (!listener.listen(port))
        return fail("Cannot listen: " + listener.error());
    // With port 0 the system picks the port during listen(), so the address cannot be told
    // earlier.
    say("Practice server at " + listener.address());
    say("Practice login: mobile " + practice::practiceMobile + ", password " + practice::practicePassword);
    return QGuiApplication::exec();
}
