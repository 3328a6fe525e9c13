/*
 * The table built here splits a bike's speed range into gears, and rpmForGear reads two
 * neighbouring entries of it to turn a speed into engine revolutions.
 */
#include "riding/gear_table.h"

#include <spdlog/spdlog.h>

std::vector<float> buildSpeedAtGears(float upgradedMaxSpeed, int maxEngineGear) {
    if (maxEngineGear < 1) {
        spdlog::error("bike with {} gears ridden as one gear", maxEngineGear);
        maxEngineGear = 1;
    }
    std::vector<float> s(static_cast<std::size_t>(maxEngineGear) + 2, 0.0f);
    if (maxEngineGear == 1) {
        s[1] = 20.0f;
        s[2] = upgradedMaxSpeed;
        return s;
    }
    // With 4 gears and a top speed of 250 the step is 50 and the entries run 0, 50, 100 up to 250;
    // at 125 in gear 2 rpmForGear gives 2000 + 1000 * 26 / 50 = 2520.
    const float step = upgradedMaxSpeed / static_cast<float>(maxEngineGear + 1);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = step * static_cast<float>(i);
    return s;
}

float rpmForGear(const std::vector<float>& s, int gear, float v) {
    if (gear < 1 || static_cast<std::size_t>(gear) + 1 >= s.size()) return 0.0f;
    const float lo = s[static_cast<std::size_t>(gear)];
    const float span = s[static_cast<std::size_t>(gear) + 1] - lo;
    if (span <= 0.0f) return gear == 1 ? 500.0f : 2000.0f;  // a degenerate table has no range
    return gear == 1 ? 500.0f + 2500.0f * (v - lo + 1.0f) / span : 2000.0f + 1000.0f * (v - lo + 1.0f) / span;
}
