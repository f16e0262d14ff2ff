/*
 * Shows a two-second toast when the device signals pausedOrResumed during a scene that carries
 * WarnsOnPause, and leads a SessionEnded reply back to the lobby.
 */
#include "app/InternetCheck.h"

#include "app/Router.h"
#include "platform/Device.h"

InternetCheck::InternetCheck(Router &router, Device &device) : m_router(router)
{
    connect(&device, &Device::pausedOrResumed, this, [this, &device] {
        if (const Screen *scene = m_router.activeScene(); scene && (scene->traits & Screen::WarnsOnPause))
            device.showToast("You will lose points", 2s);
    });
}

void InternetCheck::checkInvalid(int code)
{
    if (code == ReplyCode::SessionEnded)
        m_router.load(homeScene);
}
