#pragma once

#include "app/HandOffs.h"
#include "app/InternetCheck.h"
#include "app/NewAudioManager.h"
#include "app/ProfileDetails.h"
#include "app/Router.h"
#include "app/SpriteManager.h"
#include "app/Toaster.h"
#include "platform/Device.h"
#include "platform/Random.h"

// The outside world: real in main(), stand-ins in tests.
struct Platform {
    Clock &clock;
    Random &random;
    Network &network;
    AudioOutput &audio;
    Device &device;
};

// The whole client without its window. It starts at the loader scene on the next turn of the clock.
class App
{
public:
    App(Configuration configuration, const Platform &platform, QList<Screen> screens);
    Q_DISABLE_COPY_MOVE(App)
    ~App();

    const Services &services() const { return m_services; }

private:
    const Configuration m_configuration;
    Preferences m_preferences;
    Pictures m_pictures;
    Session m_session;
    HandOffs m_handOffs;
    Api m_api;
    Toaster m_toaster;
    NewAudioManager m_audio;
    SpriteManager m_sprites;
    Profile::ProfileDetails m_profile;
    const Services m_services;
    Router m_router;
    InternetCheck m_internetCheck;
};
