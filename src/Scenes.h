#pragma once

#include "app/Screen.h"

// Every scene and panel of the client.
QList<Screen> allScreens();
