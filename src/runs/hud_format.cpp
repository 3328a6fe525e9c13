/*
 * Turns raw speed, distance and colour values into what the HUD shows. Nothing is stored here, and
 * only the distance text looks beyond its arguments, at the running race.
 */
#include "runs/hud_format.h"

#include <algorithm>
#include <cmath>
#include <spdlog/fmt/fmt.h>

#include "core/application_controller.h"
#include "core/racing_controller.h"

namespace hud_format {

std::string speedText(float kmh, bool kmhUnit, bool crashed) {
    if (crashed) return "0";
    const float shown = kmhUnit ? kmh : kmh * milesPerKm;
    // Rounding up means a crawl of 0.2 km/h reads "1"; 100 km/h in miles is 62.14 and reads "63".
    return std::to_string(static_cast<long long>(std::ceil(shown)));
}

std::string distanceText(float distance, const std::string& raceTotal) {
    std::string text = fmt::format("{:.2f}", distance);
    if (ApplicationController::currentGameType() == GameType::Racing)
        if (RacingController* racing = RacingController::instance())
            if (const RaceData* race = racing->currentRace(); race && race->distance > 0) text += raceTotal;
    return text;
}

glm::vec4 lerp8(glm::vec4 from, glm::vec4 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) {
        const float a = std::nearbyint(std::clamp(from[i], 0.0f, 1.0f) * 255.0f);
        const float b = std::nearbyint(std::clamp(to[i], 0.0f, 1.0f) * 255.0f);
        // White fading to clear at t = 0.5 has alpha 127.5, cut to 127/255.
        out[i] = std::trunc(a + (b - a) * t) / 255.0f;
    }
    return out;
}

}  // namespace hud_format
