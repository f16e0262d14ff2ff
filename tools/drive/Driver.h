#pragma once

#include "Traffic.h"
#include "app/Stage.h"

#include <QAnimationDriver>
#include <QPointingDevice>

// Plays the real views with real pointer and key events. A command that fails throws Driver::Failure,
// and so does any command during which QML warned.
class Driver : public QObject
{
public:
    struct Failure : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // With `passTime` the app is on a manual clock: QML animations follow it, and only `shot` draws.
    explicit Driver(const Services &services, std::function<void(Seconds)> passTime = {},
                    QSize size = {1280, 720});
    ~Driver() override;

    // One line of a script. Returns what it prints.
    QString run(const QString &line);

    void tap(const QString &name);
    void type(const QString &name, const QString &text);
    void drag(const QString &from, const QString &to);
    void open(const QString &name);
    void scene(const QString &name);
    void expect(const QString &text);
    void reject(const QString &text);
    void wait(Seconds duration);
    void shot(const QString &file);
    // Presses with a finger from now on, or with the mouse again.
    void useTouch(bool touch);
    // The size of the screen in landscape.
    void resize(QSize size);
    // Waits until no request is in flight and no more links or timed calls are open than at the first call.
    void quiet();
    // What `quiet` counts.
    void watch(const Traffic *traffic) { m_traffic = traffic; }
    // On the manual clock, does what the event loop does before each frame on a screen: delivers posted
    // events and moves QML animations on to the clock's time.
    void catchUp();

    QStringList texts();
    QStringList names();
    bool shows(const QString &text);
    QQuickWindow &window() const { return m_stage->window(); }

    // Lets time pass until `done` holds; fails with `what` after `limit`.
    void waitUntil(const std::function<bool()> &done, const QString &what, Seconds limit = 30s);

private:
    enum class Phase { Press, Move, Release };

    bool eventFilter(QObject *watched, QEvent *event) override;
    void step(Seconds duration);
    void fitWindow();
    void drawFrame();
    QPoint reach(const QString &name);
    void point(Phase phase, QPoint at);
    [[noreturn]] void fail(const QString &why);

    const Services &m_services;
    std::function<void(Seconds)> m_passTime;
    std::unique_ptr<QAnimationDriver> m_animations;
    std::unique_ptr<Stage> m_stage;
    QPointingDevice *m_finger = nullptr;
    bool m_drawing = false; // lets a frame be drawn on the manual clock
    QSize m_size;
    const Traffic *m_traffic = nullptr;
    std::optional<std::pair<int, std::size_t>> m_quietBaseline; // links, timed calls
};

// Call first in main(). Without a display, starts the program again under Xvfb.
void prepareDisplay(char **argv);
