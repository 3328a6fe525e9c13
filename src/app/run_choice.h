#pragma once
// The --run flag: which run to start directly, until the menus choose it.
#include <optional>
#include <string>
#include <string_view>

#include "core/game_types.h"

struct RunChoice {
    GameType gameType = GameType::FreeRide;
    LevelType level = LevelType::Village;
    WeatherType weather = WeatherType::Day;
};

// "FreeRide,Village,Night" (names in any letter case); nothing for anything else, with the
// part at fault and its valid names in `error` when given.
std::optional<RunChoice> parseRunChoice(std::string_view text, std::string* error = nullptr);
