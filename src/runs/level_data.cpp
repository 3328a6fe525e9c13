/*
 * Turns one level's JSON into a LevelRecord, reporting a bad entry through fail, which is given
 * the key and the reason. load takes the plain fields and the road curve first, then the tiles,
 * one weather record per WeatherType and last the props. The helpers each read from the Record
 * they are handed. Tile links are checked in two stages: readTile keeps each index within the tile
 * list, then checkTiles judges the tiles together as a road.
 */
#include "runs/level_data.h"

#include <algorithm>

#include "engine/data/content.h"
#include "runs/tile_layout.h"

namespace {

using engine::data::Record;

const std::array<std::pair<const char*, engine::FogMode>, 3> kFogModes{{
    {"Linear", engine::FogMode::Linear},
    {"Exponential", engine::FogMode::Exponential},
    {"ExponentialSquared", engine::FogMode::ExponentialSquared},
}};

// Read as four components like the other colours; the alpha is dropped.
glm::vec3 rgb(Record& r, std::string_view key) { return glm::vec3(r.req<glm::vec4>(key)); }

RoadCurve readCurve(Record& root) {
    RoadCurve curve;
    const auto& keys = root.array("roadCurve");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = "roadCurve[" + std::to_string(i) + "]";
        const auto& k = keys[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            root.fail(at, "expected [t, height]");
        const float t = k[0].get<float>();
        // Strictly rising: keys at 0, 0.5 and 0.5 fail at the third. The first key need not be at
        // 0, nor the last at 1.
        if (t < 0 || t > 1 || (!curve.keys.empty() && t <= curve.keys.back().first))
            root.fail(at, "t must rise within [0, 1]");
        curve.keys.emplace_back(t, k[1].get<float>());
    }
    return curve;
}

TileRecord readTile(Record& t, std::size_t tileCount) {
    TileRecord tile;
    tile.name = t.req<std::string>("name");
    if (tile.name.empty()) t.fail("name", "expected a name");
    tile.length = t.req<float>("length", 0.0f, 100000.0f);
    // The negated test refuses NaN as well as 0.
    if (!(tile.length > 0)) t.fail("length", "must be above 0");
    tile.repeat = t.req<int>("repeat", 0, 1000);
    tile.tileType = t.req<int>("tileType");
    const auto& next = t.array("next");
    if (next.empty()) t.fail("next", "expected at least one tile index");
    for (const auto& n : next) {
        // The type is tested first, because get<int> on a string would throw the JSON library's
        // own error without naming the entry. With 3 tiles, 0 to 2 pass while -1 and 3 fail; a
        // tile may name itself.
        if (!n.is_number_integer() || n.get<int>() < 0 || n.get<int>() >= static_cast<int>(tileCount))
            t.fail("next", "expected tile indices below " + std::to_string(tileCount));
        tile.next.push_back(n.get<int>());
    }
    tile.lampSpacing = t.opt<float>("lampSpacing", 0.0f, 0.0f, 100000.0f);
    tile.detail = t.opt<int>("detail", 0, 0, 100);
    t.done();
    return tile;
}

WeatherRecord readWeather(Record& w, WeatherType type) {
    WeatherRecord rec;
    rec.data.weatherType = type;
    rec.data.trafficReflection = w.req<std::string>("trafficReflection");
    rec.data.fogColor = w.req<glm::vec4>("fogColor");
    const auto mode = w.req<std::string>("fogMode");
    // The match is exact, so "linear" is not "Linear". fail must not return here, since found is
    // dereferenced right after it.
    const auto found = std::find_if(kFogModes.begin(), kFogModes.end(), [&](const auto& m) { return mode == m.first; });
    if (found == kFogModes.end()) w.fail("fogMode", "unknown fog mode '" + mode + "'");
    rec.data.fogMode = found->second;
    rec.data.fogDensity = w.req<float>("fogDensity", 0.0f, 1.0f);
    rec.ambient = rgb(w, "ambient");
    rec.sunColor = rgb(w, "sunColor");
    rec.sunIntensity = w.req<float>("sunIntensity", 0.0f, 10.0f);
    rec.lightning = w.opt<bool>("lightning", false);
    w.done();
    return rec;
}

}  // namespace

LevelRecord LevelRecord::load(std::string_view relativePath) {
    const nlohmann::json json = engine::data::loadJson(relativePath);
    Record root(json, engine::data::displayName(relativePath), "");

    LevelRecord level;
    const auto name = root.req<std::string>("level");
    const auto type = parseEnum<LevelType>(name);
    if (!type || !isEnumValue<LevelType>(static_cast<int>(*type)))
        root.fail("level", "unknown level type '" + name + "'");
    level.level = *type;
    level.roadMaterial = root.req<std::string>("roadMaterial");
    level.groundColor = root.req<glm::vec4>("groundColor");
    level.roadColor = root.req<glm::vec4>("roadColor");
    level.markingColor = root.req<glm::vec4>("markingColor");
    level.propColor = root.req<glm::vec4>("propColor");
    level.roadCurve = readCurve(root);

    const auto& tiles = root.array("tiles");
    if (tiles.empty()) root.fail("tiles", "expected at least one tile");
    // Runs parallel to level.tiles: measures[i] describes tile i, so the indices in next hold for
    // both lists.
    std::vector<TileMeasure> measures;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Record t = root.at("tiles", i);
        // The full tile count is passed, not the number read so far, so a tile can link to one
        // that comes later in the list.
        level.tiles.push_back(readTile(t, tiles.size()));
        const TileRecord& tile = level.tiles.back();
        measures.push_back({tile.length, tile.repeat, tile.next});
    }
    // A road that cannot be laid would give a loop of no length in the run.
    if (auto problem = checkTiles(measures)) root.fail("tiles", *problem);

    Record weather = root.child("weather");
    // The enum value is the array index and the array has three slots, so a new WeatherType needs
    // a larger array as well as its own entry in the data.
    for (WeatherType w : enumValues<WeatherType>()) {
        Record rec = weather.child(enumName(w));
        level.weather[static_cast<std::size_t>(w)] = readWeather(rec, w);
    }
    weather.done();

    const auto& props = root.array("props", false);
    for (std::size_t i = 0; i < props.size(); ++i) {
        Record p = root.at("props", i);
        level.props.push_back(PropRecord::read(p));
    }
    root.done();
    return level;
}
