#pragma once
// The application object kept across scenes. Only the context of the running game so far.
#include "core/game_types.h"
#include "engine/core/behaviour.h"

class ApplicationController : public engine::Behaviour {
public:
    static inline WeatherType currentWeatherType = WeatherType::Day;
    static inline LaneType currentLaneType = LaneType::Oneway;
    static LevelType currentLevelType() { return _currentLevelType; }
    static void setCurrentLevelType(LevelType value) { _currentLevelType = value; }
    static GameType currentGameType() { return _currentGameType; }
    static void setCurrentGameType(GameType value) { _currentGameType = value; }

private:
    static inline LevelType _currentLevelType = LevelType::Village;
    static inline GameType _currentGameType = GameType::Racing;
};
