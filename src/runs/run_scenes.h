#pragma once
// Reads the run content of data/ (the sounds and every level) and registers the tile
// templates as resources ("Tiles/<level>/<tile>") and one run scene per level type and
// time of day ("village_day", ...). Throws std::runtime_error naming file and entry.
#include <filesystem>
#include <string>

#include "core/game_types.h"

struct LevelRecord;

void loadRunContent(const std::filesystem::path& dataDir);

// "village_day": the level type and the weather type in lower case joined by an underscore.
std::string runSceneName(LevelType level, WeatherType weather);

// Registers one level's tile templates and its three run scenes.
void registerLevel(const LevelRecord& level);
