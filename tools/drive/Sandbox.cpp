/*
 * Builds the in-memory surroundings of the app and moves their shared manual clock forward in
 * small steps.
 */
#include "Sandbox.h"

#include "Scenes.h"
#include "core/Profiles.h"
#include "platform/Worker.h"

// Members initialise in declaration order: the data folder must precede the configuration, which
// the server then reads.
Sandbox::Sandbox(quint64 seed)
    : random(seed),
      configuration{
          .baseUrl = "http://api.test/",
          .baseSocketUrl = "http://socket.test",
          .tokenLoginHeader = "test-access-token",
          .aviatorToken = "test-aviator-token",
          .webSite = "https://gamehall.example",
          .productName = "Gamehall",
          .dataDir = dataDir.path(),
          .appVersion = "1.0.0",
      },
      server(serverClock, {configuration.tokenLoginHeader, configuration.aviatorToken, seed})
{
    practice::serveProfiles(server);
}

std::unique_ptr<App> Sandbox::startApp(Network &network)
{
    return std::make_unique<App>(configuration, Platform{clock, random, network, audio, device},
                                 allScreens());
}

void Sandbox::passTime(Seconds duration)
{
    constexpr Seconds step = 10ms;
    // The body runs at least once, so a zero duration still delivers due work; 25ms advances by
    // 10, 10 and 5.
    do {
        clock.advance(std::min(step, duration));
        finishOffThreadWork();
        duration -= step;
    } while (duration > 1us);
}
