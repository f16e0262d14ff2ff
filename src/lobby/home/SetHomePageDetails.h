#pragma once

#include "lobby/home/BannerCarousel.h"
#include "lobby/home/DailyRewards.h"
#include "lobby/home/MainController.h"
#include "lobby/home/SettingDetails.h"
#include "lobby/home/ShareApp.h"
#include "lobby/home/WinnerNotices.h"

namespace lobby {

// The home page of a player who is logged in. What it shows follows the session.
class SetHomePageDetails : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, userName)
    SHOWN(QString, userId)
    SHOWN(QString, mobile)
    SHOWN(QString, wallet)
    SHOWN(QString, shortWallet)
    SHOWN(QUrl, picture)
    SHOWN(QUrl, notificationBanner)
    SHOWN(QStringList, infoTexts) // help, contact, terms, privacy
    SHOWN_PART(lobby::MainController, main)
    SHOWN_PART(lobby::WinnerNotices, notices)
    SHOWN_PART(lobby::BannerCarousel, banners)
    SHOWN_PART(lobby::DailyRewards, bonus)
    SHOWN_PART(lobby::ShareApp, share)
    SHOWN_PART(lobby::SettingDetails, settings)

public:
    explicit SetHomePageDetails(Controller *owner);

    Q_INVOKABLE void openUpdateUrl();

private:
    void showSession();
    Routine getProfileDetails();

    MainController m_main{this};
    WinnerNotices m_notices{this, m_main};
    BannerCarousel m_banners{this};
    DailyRewards m_bonus{this};
    ShareApp m_share{this};
    SettingDetails m_settings{this};
};

} // namespace lobby
