#include "app/Controller.h"

#include "app/Router.h"
#include "app/Toaster.h"
#include "platform/Log.h"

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
