#pragma once

#include "platform/Json.h"

namespace aviator {

// A round as the server announces it at take-off.
struct AviatorGameData {
    float time = 0;    // the multiplier at which the plane crashes
    float sec = 0;     // from take-off to the crash
    double gameId = 0; // 0 where the server names no round

    // Nothing if a key is missing, a text is no number, or a figure is beyond any flight.
    static std::optional<AviatorGameData> read(const Json &json);

    bool hasCrashed() const { return sec <= 0; }
    // The multiplier `elapsed` seconds after take-off.
    float multiplierAt(float elapsed) const;
};

// To two decimals, a half going to the even neighbour. This is the figure that is shown and cashed out.
float roundMultiplier(float multiplier);

} // namespace aviator
