#include "app/Controller.h"

#include "app/Router.h"
#include "app/Toaster.h"
#include "platform/Log.h"

namespace {

// The controller of the screen, of which this may be a part.
template <typename C>
C &topOf(C &controller)
{
    C *top = &controller;
    while (auto *owner = qobject_cast<C *>(top->parent()))
        top = owner;
    return *top;
}

} // namespace

Controller::Controller(const Services &services) : Scope(services.clock), m_services(services) {}

Controller::Controller(Controller *owner)
    : QObject(owner), Scope(owner->clock()), m_services(owner->m_services)
{}

void Controller::shutDown()
{
    stopRoutines();
    for (Controller *part : findChildren<Controller *>())
        part->stopRoutines();
}

bool Controller::closeView()
{
    m_viewClosed = true;
    const QList<Controller *> parts = findChildren<Controller *>();
    endWithView();
    for (Controller *part : parts)
        part->endWithView();
    stopAllButKept();
    for (Controller *part : parts)
        part->stopAllButKept();
    return !isIdle();
}

bool Controller::isIdle() const
{
    const QList<Controller *> parts = findChildren<Controller *>();
    return !hasRoutines() && std::ranges::none_of(parts, &Controller::hasRoutines);
}

bool Controller::isViewClosed() const
{
    return topOf(*this).m_viewClosed;
}

void Controller::routinesEnded()
{
    // Only a closed panel waits for its routines to end, and only then the router ends it.
    Controller &screen = topOf(*this);
    if (screen.m_viewClosed && screen.isIdle())
        emit screen.idle();
}

void Controller::leave()
{
    if (!router().closePanel(this))
        router().load(homeScene);
}

void Controller::toast(const QString &text, Seconds duration) const
{
    m_services.toaster.show(text, duration);
}

Fields Controller::identity() const
{
    return {{"user_id", session().id}, {"token", session().token}};
}

bool Controller::hasAccessToken(const QString &path) const
{
    if (!session().tokenLogIn.isEmpty())
        return true;
    Log::check("Error: TokenLogIn is null, " + path + " is not sent.");
    return false;
}

Pending<Reply<newLogInOutputs>> Controller::fetchProfile() const
{
    return post<newLogInOutputs>(
        "api/User/profile",
        {{"fcm", ""}, {"app_version", "1"}, {"id", session().id}, {"token", session().token}});
}

Socket Controller::makeSocket() const
{
    return {m_services.network, clock(), QUrl(configuration().baseSocketUrl)};
}
