#include "app/App.h"

App::App(Configuration configuration, const Platform &platform, QList<Screen> screens)
    : m_configuration(std::move(configuration)),
      m_preferences(m_configuration.dataDir + "/preferences.json"),
      m_pictures(platform.network, platform.clock),
      m_api(platform.network, m_configuration, m_session),
      m_toaster(platform.clock),
      m_audio(platform.audio, m_preferences),
      m_sprites(platform.clock, m_pictures, m_configuration.dataDir + "/pictures"),
      m_profile(platform.clock, m_configuration, m_api, m_pictures, m_session),
      m_services{m_configuration, platform.clock,  platform.random, platform.network,
                 platform.device, m_preferences,   m_pictures,      m_session,
                 m_handOffs,      m_api,           m_router,        m_toaster,
                 m_audio,         m_internetCheck, m_sprites,       m_profile},
      m_router(platform.clock, m_services, std::move(screens)),
      m_internetCheck(m_router, platform.device)
{
    QObject::connect(&platform.device, &Device::toastWanted, &m_toaster,
                     [this](const QString &text, Seconds duration) { m_toaster.show(text, duration); });
    QObject::connect(&m_router, &Router::sceneChanging, &m_profile, [this](const Screen &next) {
        using enum Device::Orientation;
        m_profile.startScene();
        m_services.device.setOrientation((next.traits & Screen::Portrait) ? Portrait : Landscape);
    });
    m_router.load(loaderScene);
}

App::~App()
{
    m_router.closeAll();
}
