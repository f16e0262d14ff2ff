#pragma once

#include "StandIns.h"
#include "app/App.h"
#include "core/Server.h"
#include "core/ServerClock.h"

#include <QTemporaryDir>

// Everything around the client but the network, for a run in memory: the manual clock, a practice server with
// its profiles, a device, speakers and a data folder.
struct Sandbox {
    explicit Sandbox(quint64 seed);

    std::unique_ptr<App> startApp(Network &network);
    // Also delivers off-thread work as it goes, so that a run is the same on every machine.
    void passTime(Seconds duration);

    ManualClock clock;
    practice::ServerClock serverClock{clock};
    Random random;
    RecordingDevice device{clock};
    RecordingAudio audio;
    QTemporaryDir dataDir;
    Configuration configuration;
    practice::Server server;
};
