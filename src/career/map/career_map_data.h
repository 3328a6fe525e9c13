#pragma once
// What the career map screen shows of each map, read from data/career_map.json: the map's
// drawn panel (length and colours), its times of day with their prices and levels, where its
// race points lie, and the player levels that open the maps.
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "core/level_map_data.h"
#include "core/race_data.h"

struct CareerMapPanel {
    LevelData level;
    glm::vec4 colour{1.0f};
    glm::vec4 bossBackground{1.0f};
    std::vector<glm::vec2> racePoints;  // one per race of the map, in the map picture
};

struct CareerMapData {
    std::map<LevelType, int> unlockLevels;  // every map but Village
    std::vector<CareerMapPanel> maps;       // map order

    int unlockLevel(LevelType level) const;
    // Reads and checks data/career_map.json against the race catalogue (a point per race);
    // throws engine::data::ContentError naming the entry.
    static CareerMapData load(const RaceCatalogue& races);
    static const CareerMapData& current();
    static void setCurrent(CareerMapData data);
};
