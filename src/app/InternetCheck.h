#pragma once

#include <QObject>

class Device;
class Router;

// The session check, the pause warning, and the flags that last as long as the process.
class InternetCheck : public QObject
{
public:
    InternetCheck(Router &router, Device &device);

    // On 411 loads the lobby, whose profile fetch meets 411 again and logs out.
    void checkInvalid(int code);

    bool done = false;            // the splash has run
    bool timeoutFromGame = false; // a table said that the player no longer sits at it

private:
    Router &m_router;
};
