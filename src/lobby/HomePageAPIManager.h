#pragma once

#include "lobby/home/SetHomePageDetails.h"
#include "lobby/login/LoadingHome.h"
#include "lobby/login/LoginForms.h"

namespace lobby {

// The lobby scene: restores the stored login, and moves between the login forms and the home page.
class HomePageAPIManager : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(lobby::LoadingHome, splash)
    SHOWN_PART(lobby::LoginForms, forms)
    SHOWN(bool, loggedIn)
    // There is one from just before `loggedIn` is set until just after it is cleared.
    Q_PROPERTY(lobby::SetHomePageDetails *home READ home NOTIFY homeChanged)

public:
    explicit HomePageAPIManager(const Services &services);

    SetHomePageDetails *home() const { return m_home.get(); }

    Q_INVOKABLE void logout();
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void refuseLink();
    Q_INVOKABLE void commingSoon();

signals:
    void homeChanged();

private:
    void restoreSession();
    void storeLogin();
    void showHome();
    Routine updateData(QString id, QString token);

    LoadingHome m_splash{this};
    LoginForms m_forms{this};
    std::unique_ptr<SetHomePageDetails> m_home;
};

} // namespace lobby
