/*
 * Holds the player's settings for the customizable race: weather, traffic, police, race type,
 * rivals and the lock. Nothing is cached here: getters go to the profile on each call and setters
 * write the value as given. Checking therefore happens on reading, where a bad weather name or
 * number is logged and then replaced by a default or pulled into range. The saved value itself
 * isn't repaired, so it is logged again at the next read.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/data_controller.h"
#include "core/data_controller_store.h"

using profile::store;

namespace {

// These words are the saved form. A new mode must be added here as well, or it will read back as
// "open".
constexpr std::array<std::string_view, 3> weatherModes{"open", "rain", "snow"};

// Shares of traffic and police are fractions; anything else is clamped into 0..1.
float readShare(std::string_view key, float fallback) {
    const float v = profile::readFloat(key, fallback);
    // Tested before the range because NaN fails both comparisons and would pass through clamp
    // unchanged. Infinity gives the fallback too, while 1.7 becomes 1 and -0.2 becomes 0.
    if (!std::isfinite(v)) {
        profile::logBadValue(key, "not finite");
        return fallback;
    }
    if (v < 0.0f || v > 1.0f) profile::logBadValue(key, std::to_string(v) + " clamped to 0..1");
    return std::clamp(v, 0.0f, 1.0f);
}

// Zero is accepted and there is no upper limit; a negative or non-finite value gives the fallback,
// so -3 for the race distance reads as 5.
float readPositive(std::string_view key, float fallback) {
    const float v = profile::readFloat(key, fallback);
    if (!std::isfinite(v) || v < 0.0f) {
        profile::logBadValue(key, std::to_string(v));
        return fallback;
    }
    return v;
}

}  // namespace

std::string DataController::customizableModeWeatherMode() const {
    std::string v = store().getString("customizableModeWeatherMode", "open");
    if (std::ranges::find(weatherModes, v) == weatherModes.end()) {
        profile::logBadValue("customizableModeWeatherMode", v);
        return "open";
    }
    return v;
}
void DataController::setCustomizableModeWeatherMode(const std::string& value) {
    store().setString("customizableModeWeatherMode", value);
}

// Without a saved value the traffic settings start halfway at 0.5, while the police rate starts at
// 0.
float DataController::customizableModeTrafficRate() const { return readShare("customizableModeTrafficRate", 0.5f); }
void DataController::setCustomizableModeTrafficRate(float v) { store().setFloat("customizableModeTrafficRate", v); }
float DataController::customizableModeTrafficSpeed() const { return readShare("customizableModeTrafficSpeed", 0.5f); }
void DataController::setCustomizableModeTrafficSpeed(float v) { store().setFloat("customizableModeTrafficSpeed", v); }
float DataController::customizableModeTrafficMobility() const {
    return readShare("customizableModeTrafficMobility", 0.5f);
}
void DataController::setCustomizableModeTrafficMobility(float v) {
    store().setFloat("customizableModeTrafficMobility", v);
}
float DataController::customizableModePoliceRate() const { return readShare("customizableModePoliceRate", 0.0f); }
void DataController::setCustomizableModePoliceRate(float v) { store().setFloat("customizableModePoliceRate", v); }
bool DataController::customizableModeIsRacing() const { return store().getBool("customizableModeIsRacing", false); }
void DataController::setCustomizableModeIsRacing(bool v) { store().setBool("customizableModeIsRacing", v); }

// Saved by enumerator name, so renaming an enumerator changes what older profiles read back. The
// key says "RaceType" although the method says race mode.
RaceMode DataController::customizableModeRaceMode() const {
    return profile::readEnumByName("customizableModeRaceType", RaceMode::Normal);
}
void DataController::setCustomizableModeRaceMode(RaceMode v) {
    profile::writeEnumByName("customizableModeRaceType", v);
}

// Unlike the traffic shares, difficulty isn't held to 1: a saved 1.5 is returned as 1.5.
float DataController::customizableModeRaceDifficulty() const {
    return readPositive("customizableModeRaceDifficulty", 0.5f);
}
void DataController::setCustomizableModeRaceDifficulty(float v) {
    store().setFloat("customizableModeRaceDifficulty", v);
}
float DataController::customizableModeRaceDistance() const {
    return readPositive("customizableModeRaceDistance", 5.0f);
}
void DataController::setCustomizableModeRaceDistance(float v) { store().setFloat("customizableModeRaceDistance", v); }

// The count later sizes the rival list: keep it within the racers there are.
float DataController::customizableModeRacerCount() const {
    const float v = readPositive("customizableModeRacerCount", 1.0f);
    // A negative limit counts as 0, so the result never drops below zero. The limit applies to the
    // default as well: with no racers the answer is 0 and not 1. Fractions are kept, so 2.5 under
    // a higher limit stays 2.5 and the caller has to round.
    const float top = static_cast<float>(std::max(maxCustomRacers, 0));
    if (v > top) profile::logBadValue("customizableModeRacerCount", std::to_string(v) + " above the racers there are");
    return std::min(v, top);
}
void DataController::setCustomizableModeRacerCount(float v) { store().setFloat("customizableModeRacerCount", v); }
float DataController::customizableModeRaceTime() const { return readPositive("customizableModeRaceTime", 30.0f); }
void DataController::setCustomizableModeRaceTime(float v) { store().setFloat("customizableModeRaceTime", v); }

// Locked by default. Either clearing the flag or reaching VIP level 5 opens the mode; the level
// doesn't change the saved flag, so a player who falls below 5 with the flag still set is locked
// out again.
bool DataController::customizableModeLocked() {
    return store().getBool("customizableModeIsLocked", true) && playerVipLevel() < 5;
}
void DataController::setCustomizableModeLocked(bool v) { store().setBool("customizableModeIsLocked", v); }
bool DataController::customizableModeTried() const { return store().getBool("customizableModeIsTried", false); }
void DataController::setCustomizableModeTried(bool v) { store().setBool("customizableModeIsTried", v); }
