/*
 * Settles what a run will be from the player's stored choices. A custom game is first reduced to a
 * race, a police run or a free ride; races then take their own level, weather and lane fields, and
 * the other types take the selected ones. The resulting effect and level also decide the shaders.
 */
#include "runs/run_setup.h"

namespace {
WeatherEffect customEffect(const std::string& mode) {
    if (mode == "snow") return WeatherEffect::Snow;
    if (mode == "rain") return WeatherEffect::Rain;
    // Any other mode, including an empty one, means clear weather.
    return WeatherEffect::None;
}

// Only Winter has weather of its own: snow by day, rain at night.
WeatherEffect levelEffect(LevelType level, WeatherType weather) {
    if (level != LevelType::Winter) return WeatherEffect::None;
    switch (weather) {
        case WeatherType::Day: return WeatherEffect::Snow;
        case WeatherType::Night: return WeatherEffect::Rain;
        case WeatherType::Evening: return WeatherEffect::None;
    }
    return WeatherEffect::None;
}
}  // namespace

RunSetup resolveRunSetup(const RunChoices& c) {
    RunSetup s;
    s.customizedGame = c.selectedGameType == GameType::Customizable;
    s.gameType = c.selectedGameType;
    s.laneType = c.selectedLaneType;
    if (s.customizedGame) {
        // Racing is tested first, so it wins over a police rate above zero.
        if (c.customIsRacing) {
            s.gameType = GameType::Racing;
            s.laneType = LaneType::Oneway;
        } else if (c.customPoliceRate > 0) {
            s.gameType = GameType::Police;
            s.laneType = LaneType::Oneway;
        } else {
            s.gameType = GameType::FreeRide;
        }
    }

    if (s.gameType == GameType::Racing) {
        s.level = c.raceLevel;
        s.weather = c.raceWeather;
        // A custom race keeps the one-way lane set above.
        if (!s.customizedGame) s.laneType = c.raceLaneType;
        // Snow wins if both flags are set.
        s.effect = c.raceSnow ? WeatherEffect::Snow : c.raceRain ? WeatherEffect::Rain : WeatherEffect::None;
        return s;
    }
    s.level = c.selectedLevel;
    s.weather = c.selectedWeather;
    // Police runs are one-way whatever lane was selected.
    s.laneType = s.gameType == GameType::Police ? LaneType::Oneway : c.selectedLaneType;
    s.effect = s.customizedGame ? customEffect(c.customWeatherMode) : levelEffect(s.level, s.weather);
    return s;
}

RunShaders runShaders(WeatherEffect effect, LevelType level) {
    const bool wet = effect != WeatherEffect::None;
    RunShaders s;
    s.sky = wet ? "unlitTextureShader" : "skyBoxShader";
    if (level != LevelType::Winter) s.road = wet ? "roadReflectiveSpecularShader" : "roadSpecularShader";
    return s;
}
