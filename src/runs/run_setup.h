#pragma once
// What a run scene is set up for: the game type a custom game resolves to, the level, time of
// day and lane type, and the weather effect. A pure table of the stored choices, so it can be
// checked case by case.
#include <optional>
#include <string>

#include "core/game_types.h"

enum class WeatherEffect { None, Snow, Rain };

struct RunChoices {
    GameType selectedGameType = GameType::FreeRide;
    LevelType selectedLevel = LevelType::Village;
    WeatherType selectedWeather = WeatherType::Day;  // the stored choice for selectedLevel
    LaneType selectedLaneType = LaneType::Oneway;
    // The custom game's settings.
    bool customIsRacing = false;
    float customPoliceRate = 0;
    std::string customWeatherMode;
    // A career race: its level, time of day and lane were set before the scene loaded.
    LevelType raceLevel = LevelType::Village;
    WeatherType raceWeather = WeatherType::Day;
    LaneType raceLaneType = LaneType::Oneway;
    bool raceSnow = false;
    bool raceRain = false;
};

struct RunSetup {
    bool customizedGame = false;
    GameType gameType = GameType::FreeRide;
    LevelType level = LevelType::Village;
    WeatherType weather = WeatherType::Day;
    LaneType laneType = LaneType::Oneway;
    WeatherEffect effect = WeatherEffect::None;
};

RunSetup resolveRunSetup(const RunChoices& choices);

// The shaders of the road and the sky box for a run, by whether it has a weather effect;
// no road shader on Winter, whose road keeps its own.
struct RunShaders {
    std::optional<std::string> road;
    std::string sky;
};
RunShaders runShaders(WeatherEffect effect, LevelType level);
