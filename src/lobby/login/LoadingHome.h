#pragma once

#include "app/Controller.h"

namespace lobby {

// The splash, which runs once in a process.
class LoadingHome : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, shown)
    SHOWN(bool, demo)
    SHOWN(double, progress)

public:
    explicit LoadingHome(Controller *owner);

    Q_INVOKABLE void close();

private:
    Routine run();
};

} // namespace lobby
