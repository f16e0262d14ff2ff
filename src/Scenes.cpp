#include "Scenes.h"

#include "app/Router.h"
#include "app/SceneController.h"

QList<Screen> allScreens()
{
    return {
        screen<SceneController>(loaderScene, "App/LoaderView", {}, SceneController::Step::Load),
        screen<SceneController>(mainScene, "App/LoaderView", {}, SceneController::Step::Forward),
        screen<Controller>(homeScene, "App/Placeholder"),
    };
}
