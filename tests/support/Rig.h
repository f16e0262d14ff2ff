#pragma once

#include "Driver.h"
#include "Sandbox.h"
#include "support/TestNetwork.h"
#include "support/Watcher.h"

// The whole client on the manual clock, beside a practice server. It has no window until ui() is asked for.
// The practice player has id "1042", token "test-token" and a wallet of 10000.
class Rig : public Sandbox
{
public:
    struct Options {
        bool games = true;    // false: only login, profile and pictures; the test plays the game's server
        bool loggedIn = true; // starts on the home page, past the splash
        quint64 seed = 1;
        QSize screen{1280, 720}; // of the window, once there is one
        // A late network, watched for what must hold in any order; GAMEHALL_TEST_LATENESS gives one too.
        std::optional<Lateness> lateness;
        bool reseats = false; // the seat tables change rivals between games
    };

    Rig() : Rig(Options()) {}
    explicit Rig(Options options);
    ~Rig();

    const Services &services() const { return m_app->services(); }
    Session &session() const { return services().session; }
    practice::Player &player() { return server.accounts.practicePlayer(); }
    QString scene() const;

    // Loads a scene, or opens a panel, and lets its socket connect and its first requests return.
    template <typename C>
    C &open(const QString &scene)
    {
        services().router.load(scene);
        return settled<C>();
    }

    template <typename C>
    C &openPanel(const QString &panel)
    {
        services().router.openPanel(panel);
        return settled<C>();
    }

    // The controller of the topmost screen of that type.
    template <typename C>
    C &controller() const
    {
        const auto &open = services().router.openScreens();
        for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
            if (auto *found = dynamic_cast<C *>(screen->controller.get()))
                return *found;
        }
        throw std::runtime_error("No such controller in scene " + scene().toStdString());
    }

    void wait(Seconds duration);
    // Long enough for a request, an event and what they set off to go there and back.
    void settle() { wait(100ms); }
    // Throws if `done` does not come to hold.
    void waitUntil(const std::function<bool()> &done, Seconds limit = 120s);

    Driver &ui();
    // Runs lines of `drive` commands. `shot NAME` writes build/shots/NAME.png.
    void play(const QString &script);

    // Ends the process, as it were, and starts it again on the same data folder.
    void restart();

    TestNetwork network{server, serverClock};
    QStringList toasts;

private:
    void watchWhereLate(std::optional<Lateness> lateness);

    template <typename C>
    C &settled()
    {
        settle();
        return controller<C>();
    }

    QSize m_screen;
    std::unique_ptr<App> m_app;
    std::unique_ptr<Driver> m_driver;
    // Kept where GAMEHALL_FUZZ_SEEDS names a folder, as seeds for fuzz-tables.
    std::unique_ptr<Transcript> m_transcript;
    // Where GAMEHALL_TEST_LATENESS makes the network late.
    std::unique_ptr<Watcher> m_watcher;
    bool m_servesGames;
};
