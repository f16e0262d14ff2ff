/*
 * Leads on to the next scene in one of two ways: Load polls the lobby's view once a frame and then
 * loads mainScene, while Forward goes straight to homeScene.
 */
#include "app/SceneController.h"

#include "app/Router.h"

SceneController::SceneController(const Services &services, Step step) : Controller(services)
{
    session().tokenLogIn = configuration().tokenLoginHeader;
    if (step == Step::Load) {
        loadScene();
    } else {
        m_progress = 1;
        router().load(homeScene);
    }
}

Routine SceneController::loadScene()
{
    for (double loaded = 0; loaded < 1;) {
        co_await nextFrame();
        loaded = router().viewProgress(*router().find(homeScene));
        // Progress of 0.9 fills the bar: 0.45 shows as 0.5, and 1.0 is clamped to 1.
        m_progress = std::clamp(loaded / 0.9, 0.0, 1.0);
    }
    router().load(mainScene);
}
