#pragma once

#include "platform/Audio.h"
#include "platform/Synthesiser.h"

// The same samples every time. Music takes a moment, so call this off the main thread.
Samples synthesise(Clip clip);
