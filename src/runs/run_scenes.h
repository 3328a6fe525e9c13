#pragma once
// Reads the run content of the data folder (the sounds and every level) and registers the
// tile templates as resources ("Tiles/<level>/<tile>") and one run scene per level type and
// time of day ("village_day", ...). Throws engine::data::ContentError naming file and entry.
#include <string>

#include "core/game_types.h"

struct LevelRecord;

void loadRunContent();

// "village_day": the level type and the weather type in lower case joined by an underscore.
std::string runSceneName(LevelType level, WeatherType weather);

// Registers one level's tile templates and its three run scenes.
void registerLevel(const LevelRecord& level);
