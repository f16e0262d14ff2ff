/*
 * Checks an announced flight and gives its multiplier at any moment, rising in a straight line
 * from 1 to the crash.
 */
#include "games/betting/aviator/AviatorGameData.h"

#include <cmath>

namespace aviator {

namespace {
constexpr double longestFlight = 24 * 60 * 60;
constexpr double highestMultiplier = 1e9;
} // namespace

std::optional<AviatorGameData> AviatorGameData::read(const Json &json)
{
    for (const char *key : {"time", "game_id", "sec"}) {
        if (!json.has(key) || (json[key].value().isString() && !parseNumber(json.text(key))))
            return std::nullopt;
    }
    const double time = json.number("time");
    // A negative duration becomes 0, which hasCrashed() takes for a crash at take-off.
    const double sec = std::max(json.number("sec"), 0.0);
    if (std::abs(time) > highestMultiplier || sec > longestFlight)
        return std::nullopt;
    return AviatorGameData{float(time), float(sec), json.number("game_id")};
}

float AviatorGameData::multiplierAt(float elapsed) const
{
    // A crashed round skips the division by sec. With time 3 and sec 10, 5 seconds give a progress
    // of 0.5 and a multiplier of 2.
    const float progress = hasCrashed() ? 1 : std::clamp(elapsed / sec, 0.0F, 1.0F);
    // A statement of its own, or a phone's fused multiply-add would round differently.
    const float gain = (time - 1) * progress;
    return 1 + gain;
}

float roundMultiplier(float multiplier)
{
    return std::nearbyint(multiplier * 100) / 100;
}

} // namespace aviator
