#include "lobby/HomePageAPIManager.h"

#include "app/Router.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace lobby {

HomePageAPIManager::HomePageAPIManager(const Services &services) : Controller(services)
{
    connect(&m_forms, &LoginForms::loggedIn, this, [this] {
        storeLogin();
        showHome();
    });
    connect(&m_forms, &LoginForms::registered, this, &HomePageAPIManager::updateData);

    session().tokenLogIn = configuration().tokenLoginHeader;
    device().keepAwake();
    restoreSession();
}

void HomePageAPIManager::logout()
{
    stopRoutines(); // a profile reply still on its way would store the login again
    router().closePanels();
    m_loggedIn = false;
    if (m_home)
        m_home->shutDown();
    m_home.reset();
    emit homeChanged();

    services().preferences.clear();
    session().forgetAccount();
}

void HomePageAPIManager::openTerms()
{
    device().openLink(QUrl(configuration().webSite));
}

void HomePageAPIManager::refuseLink()
{
    toast("Cannot open this link in Demo Version");
}

void HomePageAPIManager::commingSoon()
{
    toast("Comming Soon");
}

void HomePageAPIManager::restoreSession()
{
    const Preferences &stored = services().preferences;
    if (stored.text("Mymobile").isEmpty())
        return;
    // The home page asks the server at once, before the profile has come back.
    session().id = stored.text("Myid");
    session().token = stored.text("Mytoken");
    updateData(session().id, session().token);
    showHome();
}

void HomePageAPIManager::storeLogin()
{
    // The number goes last, since it alone says that a login is stored.
    services().preferences.set("Myid", session().id);
    services().preferences.set("Mytoken", session().token);
    services().preferences.set("Mymobile", session().mobile);
}

void HomePageAPIManager::showHome()
{
    if (m_home)
        return;
    m_home = std::make_unique<SetHomePageDetails>(this);
    emit homeChanged();
    m_loggedIn = true;
}

Routine HomePageAPIManager::updateData(QString id, QString token)
{
    const auto reply = co_await post<newLogInOutputs>(
        "api/User/profile", {{"fcm", ""}, {"app_version", "1"}, {"id", id}, {"token", token}});
    if (!reply)
        co_return;
    if (reply->code == ReplyCode::SessionEnded)
        logout();
    if (reply->code != ReplyCode::Ok)
        m_forms.showRefusal(reply->code, reply->message);
    else if (session().copyProfile(*reply))
        storeLogin();
}

} // namespace lobby
