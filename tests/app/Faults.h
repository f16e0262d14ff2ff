// The whole client over real sockets, through a relay that spoils the traffic, beside a practice server on
// loopback. Both run on one real clock, sped up so that a round of a live game takes seconds.
#pragma once

#include "Scenes.h"
#include "StandIns.h"
#include "app/App.h"
#include "app/Router.h"
#include "platform/QtNetwork.h"
#include "platform/RealClock.h"
#include "platform/Worker.h"
#include "support/FaultyRelay.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QTest>

namespace faults {

using namespace testing;
using Fault = FaultyRelay::Fault;

constexpr double speed = 8;
// From the home page's tile to a two-seat points rummy table.
const QStringList toPointsRummy = {"tap tile.8", "tap players.2", "tap tables.show", "tap join.0",
                                   "scene Rummy_13"};
const QString sessionToken = "fault-token";

// Counts what the client sends: requests by path, and socket events by name.
class CountingNetwork final : public Network
{
public:
    explicit CountingNetwork(Network &network) : m_network(network) {}

    int sent(const QString &path) const { return int(m_paths.count(path)); }
    int emitted(const QString &event) const { return int(m_events->count(event)); }
    int linksOpened() const { return m_links; }

    // The forms sent to `path` whose reply has come, each with the reply's body.
    QList<std::pair<QByteArray, QByteArray>> answered(const QString &path) const
    {
        return m_answered->values(path);
    }

    Subscription send(const HttpRequest &request, std::function<void(HttpResponse)> done) override
    {
        const QString path = request.url.path().sliced(1);
        m_paths.append(path);
        return m_network.send(request, [done = std::move(done), answered = m_answered, path,
                                        form = request.form](const HttpResponse &response) {
            answered->insert(path, {form, response.body});
            done(response);
        });
    }

    std::unique_ptr<Link> open(const QUrl &url, Link::Events events) override
    {
        ++m_links;
        return std::make_unique<CountedLink>(m_network.open(url, std::move(events)), m_events);
    }

private:
    // An event's frame is as in 42/rummy,["drop-card",{...}], with an acknowledgement's number before the [.
    class CountedLink final : public Link
    {
    public:
        CountedLink(std::unique_ptr<Link> link, std::shared_ptr<QStringList> events)
            : m_link(std::move(link)), m_events(std::move(events))
        {}

        void send(const QString &text) override
        {
            if (text.startsWith("42")) {
                const qsizetype start = text.indexOf("[\"");
                const qsizetype end = start < 0 ? -1 : text.indexOf('"', start + 2);
                if (end > 0)
                    m_events->append(text.sliced(start + 2, end - start - 2));
            }
            m_link->send(text);
        }

    private:
        std::unique_ptr<Link> m_link;
        std::shared_ptr<QStringList> m_events;
    };

    Network &m_network;
    QStringList m_paths;
    std::shared_ptr<QStringList> m_events = std::make_shared<QStringList>();
    // Held apart from the network, as a reply may come after it has gone.
    std::shared_ptr<QMultiHash<QString, std::pair<QByteArray, QByteArray>>> m_answered =
        std::make_shared<QMultiHash<QString, std::pair<QByteArray, QByteArray>>>();
    int m_links = 0;
};

// The client, logged in at an earlier start, talking through the relay to a server that the fixture starts.
class OverSockets : public Test
{
protected:
    OverSockets()
    {
        if (!relay.listen())
            throw std::runtime_error("The relay cannot listen");
        configuration = {
            .baseUrl = relay.address() + '/',
            .baseSocketUrl = relay.address(),
            .tokenLoginHeader = "fault-access-token",
            .aviatorToken = "fault-aviator-token",
            .webSite = "https://gamehall.example",
            .productName = "Gamehall",
            .dataDir = dataDir.path(),
            .appVersion = "1.0.0",
        };
    }

    ~OverSockets() override { stopApp(); }

    void stopApp()
    {
        ui.reset();
        app.reset();
        relay.cutOff();
        QTest::qWait(50);
        finishOffThreadWork();
    }

    // The server's wallet of the practice player, as it stands now.
    virtual QString serverWallet() = 0;

    void startApp(const QString &mobile, const QString &id)
    {
        app = std::make_unique<App>(configuration, Platform{clock, random, network, audio, device},
                                    allScreens());
        services().preferences.set("Mymobile", mobile);
        services().preferences.set("Myid", id);
        services().preferences.set("Mytoken", sessionToken);
        services().internetCheck.done = true;
        waitUntil([&] { return scene() == homeScene && !session().wallet.isEmpty(); });
    }

    const Services &services() const { return app->services(); }
    Session &session() const { return services().session; }
    QString scene() const
    {
        const Screen *active = services().router.activeScene();
        return active ? active->name : QString();
    }

    template <typename C>
    C *controller() const
    {
        for (const auto &screen : services().router.openScreens()) {
            if (auto *found = dynamic_cast<C *>(screen.controller.get()))
                return found;
        }
        return nullptr;
    }

    // The views, for taps.
    Driver &driver()
    {
        if (!ui)
            ui = std::make_unique<Driver>(services());
        return *ui;
    }

    void play(const QStringList &lines)
    {
        for (const QString &line : lines)
            driver().run(line);
    }

    // Beside the other screenshots of the tests.
    void shot(const QString &name)
    {
        driver().shot(QCoreApplication::applicationDirPath() + "/../shots/" + name + ".png");
    }

    // A wait that fails says what it waited for and what the client showed then.
    void waitUntil(const std::function<bool()> &done, Seconds limit = 120s, const std::string &what = {},
                   const std::function<std::string()> &shown = {})
    {
        if (QTest::qWaitFor(done, int(limit / 1ms / speed)))
            return;
        throw std::runtime_error("Waited in vain" + (what.empty() ? "" : " for " + what) + " in scene " +
                                 scene().toStdString() + (shown ? ": " + shown() : ""));
    }
    void wait(Seconds duration) { QTest::qWait(int(duration / 1ms / speed)); }

    // Back in the lobby, whose profile refresh brings the wallet that the server keeps.
    void expectWalletAfterRefresh()
    {
        services().router.load(homeScene);
        waitUntil([&] { return scene() == homeScene; });
        session().wallet.clear();
        waitUntil([&] { return !session().wallet.isEmpty(); });
        EXPECT_EQ(session().wallet, serverWallet());
    }

    QTemporaryDir dataDir;
    RealClock clock{speed};
    Random random{11};
    QtNetwork qtNetwork;
    CountingNetwork network{qtNetwork};
    RecordingAudio audio;
    RecordingDevice device{clock};
    FaultyRelay relay;
    Configuration configuration;
    std::unique_ptr<App> app;
    std::unique_ptr<Driver> ui;
};

} // namespace faults
