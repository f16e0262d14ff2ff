#include "Scenes.h"

#include "app/Router.h"
#include "app/SceneController.h"
#include "games/dragontiger/DNTManager.h"
#include "lobby/HomePageAPIManager.h"

QList<Screen> allScreens()
{
    return {
        screen<SceneController>(loaderScene, "App/LoaderView", {}, SceneController::Step::Load),
        screen<SceneController>(mainScene, "App/LoaderView", {}, SceneController::Step::Forward),
        screen<dragontiger::DNTManager>("DNT", "DragonTiger/DragonTiger"),
        screen<lobby::HomePageAPIManager>(homeScene, "Lobby/HomePageScene"),
    };
}
