#pragma once

#include "app/Screen.h"

inline const QString loaderScene = "Loader";
inline const QString mainScene = "Main";
inline const QString homeScene = "ZUQHomePage";

// Opens and closes screens by name. Every change waits for the next turn of the clock, so that a controller
// may ask for its own end from inside any of its handlers.
class Router : public QObject, public Scope
{
    Q_OBJECT

public:
    struct OpenScreen {
        const Screen *screen = nullptr;
        std::unique_ptr<Controller> controller;
    };

    // `services` is only kept here, and must be complete before the first load.
    Router(Clock &clock, const Services &services, QList<Screen> screens);

    const QList<Screen> &screens() const { return m_screens; }
    const Screen *find(const QString &name) const;
    bool has(const QString &name) const { return find(name) != nullptr; }

    // The last of several loads in one turn wins. Loading the active scene starts it afresh.
    void load(const QString &scene);
    // A panel that is open already stays as it is.
    void openPanel(const QString &panel);
    // Closes the panel that the controller runs, whose kept routines still run to their end (Task::keep):
    // its controller lives on without a view until they have, or until the scene ends. False if the
    // controller runs no panel.
    bool closePanel(const Controller *controller);
    // Closes every panel, and ends all that they still do.
    void closePanels();
    void closeAll();

    // The scene, then its panels from bottom to top.
    const std::vector<OpenScreen> &openScreens() const { return m_open; }
    const Screen *activeScene() const { return m_open.empty() ? nullptr : m_open.front().screen; }

    // Starts to load a scene's view in the background and tells how far it is, from 0 to 1.
    std::function<double(const Screen &)> viewProgress = [](const Screen &) { return 1.0; };

signals:
    // Between the end of one scene and the start of the next.
    void sceneChanging(const Screen &next);
    void opened(const Screen &screen, Controller *controller);
    void closing(Controller *controller);

private:
    enum class Ending { View, Everything };

    void open(const Screen &screen);
    void close(const Controller *controller, Ending ending);
    void endClosed(const Controller *controller);
    void endAllClosed();

    const Services &m_services;
    const QList<Screen> m_screens;
    std::vector<OpenScreen> m_open;
    std::vector<std::unique_ptr<Controller>> m_closed; // panels gone from the screen, whose requests run on
    Routine m_loading;
};
