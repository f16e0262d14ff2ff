#pragma once

#include "app/Controller.h"

// The loader scene: seeds the session with the access token and loads the lobby's view behind a progress bar.
class SceneController : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(double, progress)

public:
    enum class Step { Load, Forward };

    // "Main" is the same screen with nothing left to load: it only leads on to the lobby.
    SceneController(const Services &services, Step step);

private:
    Routine loadScene();
};
