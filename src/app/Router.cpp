/*
 * Keeps a stack with the scene at the bottom and its panels above, and changes it in steps that
 * after() delays. load() empties the stack and opens one scene, openPanel() adds to the top, and
 * closePanel() takes out one panel. A closed panel with routines left waits in m_closed until it
 * is idle, or until closePanels() or closeAll() ends it.
 */
#include "app/Router.h"

#include "platform/Log.h"

Router::Router(Clock &clock, const Services &services, QList<Screen> screens)
    : Scope(clock), m_services(services), m_screens(std::move(screens))
{}

// The pointer stays valid as long as the router, since m_screens is const. Open screens are told
// apart by this address.
const Screen *Router::find(const QString &name) const
{
    const auto found = std::ranges::find(m_screens, name, &Screen::name);
    return found == m_screens.end() ? nullptr : &*found;
}

void Router::load(const QString &scene)
{
    const Screen *next = find(scene);
    if (!next)
        return Log::check("No scene is named " + scene);

    // Drops a load that still waits: after load("A") and load("B") in one turn, only B is opened.
    m_loading.stop();
    m_loading = after(0s, [this, next] {
        closeAll();
        emit sceneChanging(*next);
        open(*next);
    });
}

void Router::openPanel(const QString &panel)
{
    const Screen *next = find(panel);
    if (!next)
        return Log::check("No panel is named " + panel);

    after(0s, [this, next] {
        // Tested inside the delayed step, so that of two requests for one panel in the same turn
        // the second finds it open.
        if (std::ranges::count(m_open, next, &OpenScreen::screen) == 0)
            open(*next);
    });
}

bool Router::closePanel(const Controller *controller)
{
    // A controller may be a child of another, and m_open holds only the outermost, so the search
    // climbs to that one.
    while (const auto *owner = qobject_cast<const Controller *>(controller->parent()))
        controller = owner;
    // This panel has already left the screen and is finishing its routines, so there is nothing
    // more to start.
    if (std::ranges::count(m_closed, controller, &std::unique_ptr<Controller>::get) != 0)
        return true;
    // A scene whose controller is still being made has no panels yet.
    if (m_open.size() < 2 || controller == m_open.front().controller.get())
        return false;
    after(0s, [this, controller] { close(controller, Ending::View); });
    return true;
}

void Router::closePanels()
{
    after(0s, [this] {
        endAllClosed();
        // Closes from the top down and leaves the entry at index 0, which is the scene.
        while (m_open.size() > 1)
            close(m_open.back().controller.get(), Ending::Everything);
    });
}

void Router::closeAll()
{
    stopRoutines(); // panels still waiting to open or close belong to the scene that ends
    endAllClosed();
    while (!m_open.empty())
        close(m_open.back().controller.get(), Ending::Everything);
}

void Router::open(const Screen &screen)
{
    m_open.push_back({&screen, nullptr}); // active already while its controller is being made
    m_open.back().controller = screen.makeController(m_services);
    emit opened(screen, m_open.back().controller.get());
}

void Router::close(const Controller *controller, Ending ending)
{
    const auto found =
        std::ranges::find(m_open, controller, [](const auto &open) { return open.controller.get(); });
    if (found == m_open.end())
        return;
    std::unique_ptr<Controller> gone = std::move(found->controller);
    m_open.erase(found);
    // The entry has left m_open by now but the controller still lives, so a handler may use it and
    // no longer finds it in openScreens().
    emit closing(gone.get());
    if (ending == Ending::View && gone->closeView()) {
        connect(gone.get(), &Controller::idle, this, [this, closed = gone.get()] {
            after(0s, [this, closed] { endClosed(closed); }); // once the routine that ended has returned
        });
        m_closed.push_back(std::move(gone));
    } else {
        gone->shutDown();
    }
}

void Router::endClosed(const Controller *controller)
{
    const auto found = std::ranges::find(m_closed, controller, &std::unique_ptr<Controller>::get);
    // What ended its last routine may have started another.
    if (found == m_closed.end() || !(*found)->isIdle())
        return;
    const std::unique_ptr<Controller> ending = std::move(*found);
    m_closed.erase(found);
    ending->shutDown();
}

void Router::endAllClosed()
{
    // The member list is emptied before the loop, so that an endClosed() during a shutDown() finds
    // nothing to end a second time.
    for (const std::unique_ptr<Controller> &closed : std::exchange(m_closed, {}))
        closed->shutDown();
}
