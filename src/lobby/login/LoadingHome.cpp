#include "lobby/login/LoadingHome.h"

#include "app/InternetCheck.h"
#include "platform/Device.h"

namespace lobby {

LoadingHome::LoadingHome(Controller *owner) : Controller(owner)
{
    if (!services().internetCheck.done)
        run();
}

void LoadingHome::close()
{
    device().quit();
}

Routine LoadingHome::run()
{
    m_shown = true;
    m_demo = configuration().baseUrl.contains("demo");
    co_await tween(2s, [this](double progress) { m_progress = progress; });
    services().internetCheck.done = true;
    m_shown = false;
}

} // namespace lobby
