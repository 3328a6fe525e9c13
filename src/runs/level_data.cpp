#include "runs/level_data.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runs/tile_layout.h"

namespace {

using nlohmann::json;

struct Reader {
    std::string file;
    [[noreturn]] void fail(const std::string& entry, const std::string& problem) const {
        throw std::runtime_error(file + ": " + entry + ": " + problem);
    }
    const json& member(const json& j, const std::string& entry, const char* key) const {
        if (!j.is_object() || !j.contains(key)) fail(entry.empty() ? key : entry + "." + key, "missing");
        return j.at(key);
    }
    static std::string join(const std::string& entry, const char* key) {
        return entry.empty() ? std::string(key) : entry + "." + key;
    }
    std::string text(const json& j, const std::string& entry, const char* key) const {
        const json& v = member(j, entry, key);
        if (!v.is_string() || v.get<std::string>().empty()) fail(join(entry, key), "expected a name");
        return v.get<std::string>();
    }
    float number(const json& j, const std::string& entry, const char* key, float min) const {
        const json& v = member(j, entry, key);
        if (!v.is_number() || v.get<float>() < min) fail(join(entry, key), "expected a number >= " + std::to_string(min));
        return v.get<float>();
    }
    int integer(const json& j, const std::string& entry, const char* key, int min) const {
        const json& v = member(j, entry, key);
        if (!v.is_number_integer() || v.get<int>() < min)
            fail(join(entry, key), "expected a whole number >= " + std::to_string(min));
        return v.get<int>();
    }
    template <int N>
    glm::vec<N, float> colour(const json& j, const std::string& entry, const char* key) const {
        const json& v = member(j, entry, key);
        if (!v.is_array() || v.size() != N) fail(join(entry, key), "expected " + std::to_string(N) + " numbers");
        glm::vec<N, float> out;
        for (int i = 0; i < N; ++i) {
            if (!v[static_cast<std::size_t>(i)].is_number()) fail(join(entry, key), "expected numbers");
            out[i] = v[static_cast<std::size_t>(i)].get<float>();
        }
        return out;
    }
};

const std::array<std::pair<const char*, engine::FogMode>, 3> kFogModes{{
    {"Linear", engine::FogMode::Linear},
    {"Exponential", engine::FogMode::Exponential},
    {"ExponentialSquared", engine::FogMode::ExponentialSquared},
}};

}  // namespace

LevelRecord LevelRecord::load(const std::filesystem::path& file) {
    Reader r{file.string()};
    std::ifstream in(file);
    if (!in) r.fail("(file)", "cannot be read");
    const json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) r.fail("(file)", "not a JSON object");

    LevelRecord level;
    const std::string name = r.text(root, "", "level");
    const auto type = parseEnum<LevelType>(name);
    if (!type || !isEnumValue<LevelType>(static_cast<int>(*type))) r.fail("level", "unknown level type '" + name + "'");
    level.level = *type;
    level.roadMaterial = r.text(root, "", "roadMaterial");
    level.groundColor = r.colour<4>(root, "", "groundColor");
    level.roadColor = r.colour<4>(root, "", "roadColor");
    level.markingColor = r.colour<4>(root, "", "markingColor");
    level.propColor = r.colour<4>(root, "", "propColor");

    const json& curve = r.member(root, "", "roadCurve");
    if (!curve.is_array()) r.fail("roadCurve", "expected a list of [t, height]");
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::string at = "roadCurve[" + std::to_string(i) + "]";
        const json& k = curve[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            r.fail(at, "expected [t, height]");
        const float t = k[0].get<float>();
        if (t < 0 || t > 1 || (!level.roadCurve.keys.empty() && t <= level.roadCurve.keys.back().first))
            r.fail(at, "t must rise within [0, 1]");
        level.roadCurve.keys.emplace_back(t, k[1].get<float>());
    }

    const json& tiles = r.member(root, "", "tiles");
    if (!tiles.is_array() || tiles.empty()) r.fail("tiles", "expected a non-empty list");
    std::vector<TileSpec> specs;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::string at = "tiles[" + std::to_string(i) + "]";
        const json& t = tiles[i];
        TileRecord tile;
        tile.name = r.text(t, at, "name");
        tile.length = r.number(t, at, "length", 0);
        if (!(tile.length > 0)) r.fail(at + ".length", "must be above 0");
        tile.repeat = r.integer(t, at, "repeat", 0);
        tile.tileType = r.integer(t, at, "tileType", 0);
        const json& next = r.member(t, at, "next");
        if (!next.is_array() || next.empty()) r.fail(at + ".next", "expected a non-empty list of tile indices");
        for (const json& n : next) {
            if (!n.is_number_integer() || n.get<int>() < 0 || n.get<int>() >= static_cast<int>(tiles.size()))
                r.fail(at + ".next", "expected tile indices below " + std::to_string(tiles.size()));
            tile.next.push_back(n.get<int>());
        }
        tile.lampSpacing = r.number(t, at, "lampSpacing", 0);
        tile.detail = r.integer(t, at, "detail", 0);
        specs.push_back({tile.length, tile.repeat, tile.next});
        level.tiles.push_back(std::move(tile));
    }
    if (auto problem = checkTiles(specs)) r.fail("tiles", *problem);

    const json& weather = r.member(root, "", "weather");
    for (WeatherType w : enumValues<WeatherType>()) {
        const std::string key = enumName(w);
        const std::string at = "weather." + key;
        const json& j = r.member(weather, "weather", key.c_str());
        WeatherRecord& rec = level.weather[static_cast<std::size_t>(w)];
        rec.data.weatherType = w;
        rec.data.trafficReflection = r.text(j, at, "trafficReflection");
        rec.data.fogColor = r.colour<4>(j, at, "fogColor");
        const std::string mode = r.text(j, at, "fogMode");
        const auto found = std::find_if(kFogModes.begin(), kFogModes.end(), [&](const auto& m) { return mode == m.first; });
        if (found == kFogModes.end()) r.fail(at + ".fogMode", "unknown fog mode '" + mode + "'");
        rec.data.fogMode = found->second;
        rec.data.fogDensity = r.number(j, at, "fogDensity", 0);
        rec.ambient = r.colour<3>(j, at, "ambient");
        rec.sunColor = r.colour<3>(j, at, "sunColor");
        rec.sunIntensity = r.number(j, at, "sunIntensity", 0);
    }
    return level;
}
