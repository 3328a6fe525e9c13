#pragma once
// One map of the career map screen with its times of day. The map screen fills these from its
// data and the player data; pictures are drawn panels, so a picture is a name.
#include <string>
#include <vector>

#include "core/game_types.h"

namespace engine {
class Object;
}

struct LevelWeatherData {
    WeatherType type = WeatherType::Day;
    int price = 0;  // coins to unlock it
    int level = 0;  // player level needed
    std::string sprite;
    bool isUnlocked = false;  // filled in by the map screen from the player data
};

struct LevelData {
    LevelType type = LevelType::Village;
    engine::Object* racePoints = nullptr;  // holder of the map's race markers, not owned
    std::string mapSprite;
    std::string mapBossBgSprite;
    std::vector<LevelWeatherData> weathers;
    int mapBackgroundLength = 0;
};
