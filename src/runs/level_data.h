#pragma once
// A level's content as data/levels/<level>.json holds it: road tiles, colours, the road
// curve and one weather record per time of day. Checked when read.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "runs/props/prop_record.h"
#include "runs/road_curve.h"
#include "runs/weather_data.h"

struct TileRecord {
    std::string name;
    float length = 0;
    int repeat = 0;
    int tileType = 0;
    std::vector<int> next;
    float lampSpacing = 0;  // 0: no lamps on this tile
    int detail = 0;         // props that exist only at high quality
};

struct WeatherRecord {
    WeatherData data;
    glm::vec3 ambient{0.5f};
    glm::vec3 sunColor{1.0f};
    float sunIntensity = 1.0f;
    bool lightning = false;  // the scene has lightning
};

struct LevelRecord {
    LevelType level = LevelType::Village;
    std::string roadMaterial;
    RoadCurve roadCurve;
    glm::vec4 groundColor{0.3f, 0.5f, 0.3f, 1.0f};
    glm::vec4 roadColor{0.2f, 0.2f, 0.22f, 1.0f};
    glm::vec4 markingColor{0.95f, 0.95f, 0.9f, 1.0f};
    glm::vec4 propColor{0.25f, 0.4f, 0.2f, 1.0f};
    std::vector<TileRecord> tiles;
    std::array<WeatherRecord, 3> weather;  // by WeatherType
    std::vector<PropRecord> props;

    // From the data folder ("levels/village.json"); throws engine::data::ContentError
    // naming file and entry.
    static LevelRecord load(std::string_view relativePath);
};
