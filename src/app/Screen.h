#pragma once

#include "app/Controller.h"

// A scene, which replaces the one before it, or a panel, which lies over the scene and goes with it.
struct Screen {
    enum Trait { Portrait = 1, WarnsOnPause = 2 };

    QString name;
    QString view; // "Lobby/HomePage" is HomePage.qml of the module Gamehall.Lobby
    std::function<std::unique_ptr<Controller>(const Services &)> makeController;
    int traits = 0;
};

// A screen run by `C(services, arguments...)`.
template <typename C, typename... Arguments>
Screen screen(QString name, QString view, int traits = 0, Arguments... arguments)
{
    const auto make = [=](const Services &services) { return std::make_unique<C>(services, arguments...); };
    return {std::move(name), std::move(view), make, traits};
}
