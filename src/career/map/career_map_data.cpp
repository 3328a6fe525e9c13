/*
 * Reads the career map file into unlock levels and map panels, checking values as they are read
 * and each panel against the race catalogue. load() only returns the result; setCurrent() has to
 * install it before current() shows it to the map screen.
 */
#include "career/map/career_map_data.h"

#include <algorithm>

#include "engine/data/content.h"

using engine::data::Record;

namespace {

constexpr const char* kFile = "career_map.json";
constexpr int kMaxLevel = 1000;
constexpr int kMaxPrice = 100000000;

// The one shared copy, built empty on first use: before setCurrent() there are no maps and every
// unlock level reads as 0.
CareerMapData& currentSlot() {
    static CareerMapData data;
    return data;
}

template <class E>
E enumField(Record& r, std::string_view key) {
    const auto name = r.req<std::string>(key);
    const auto value = parseEnum<E>(name);
    // The dereference below relies on fail() throwing. The second test turns down a number that
    // parses but names no value.
    if (!value || !isEnumValue<E>(static_cast<int>(*value))) r.fail(key, "unknown value \"" + name + "\"");
    return *value;
}

}  // namespace

const CareerMapData& CareerMapData::current() { return currentSlot(); }
// Assigns into the same object, so a reference from current() sees the new data, but pointers to
// its panels do not survive the change.
void CareerMapData::setCurrent(CareerMapData data) { currentSlot() = std::move(data); }

// A level without an entry, such as Village, needs level 0.
int CareerMapData::unlockLevel(LevelType level) const {
    const auto it = unlockLevels.find(level);
    return it == unlockLevels.end() ? 0 : it->second;
}

CareerMapData CareerMapData::load(const RaceCatalogue& races) {
    const auto json = engine::data::loadJson(kFile);
    Record file(json, engine::data::displayName(kFile), "");
    CareerMapData data;
    Record unlocks = file.child("unlockLevels");
    for (LevelType l : enumValues<LevelType>())
        if (l != LevelType::Village) data.unlockLevels[l] = unlocks.req<int>(enumName(l), 0, kMaxLevel);
    unlocks.done();
    const std::size_t count = file.array("maps").size();
    for (std::size_t i = 0; i < count; ++i) {
        Record m = file.at("maps", i);
        CareerMapPanel panel;
        panel.level.type = enumField<LevelType>(m, "level");
        // Sprite names are built from the enum name, so Desert gives "map_Desert" and
        // "map_boss_Desert".
        panel.level.mapSprite = "map_" + enumName(panel.level.type);
        panel.level.mapBossBgSprite = "map_boss_" + enumName(panel.level.type);
        panel.level.mapBackgroundLength = m.req<int>("mapBackgroundLength", 720, 20000);
        panel.colour = m.req<glm::vec4>("colour");
        panel.bossBackground = m.req<glm::vec4>("bossBackground");
        const std::size_t weathers = m.array("weathers").size();
        for (std::size_t k = 0; k < weathers; ++k) {
            Record w = m.at("weathers", k);
            LevelWeatherData weather;
            weather.type = enumField<WeatherType>(w, "type");
            weather.price = w.req<int>("price", 0, kMaxPrice);
            weather.level = w.req<int>("level", 0, kMaxLevel);
            weather.sprite = "weather_" + enumName(weather.type);
            w.done();
            panel.level.weathers.push_back(weather);
        }
        const auto& points = m.array("racePoints");
        for (const auto& p : points) {
            // The shape is tested before the numbers are taken, so a bad point is reported under
            // racePoints and not as a bare JSON type error.
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                m.fail("racePoints", "each point is [x, y]");
            panel.racePoints.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        // Points and races are matched by count, so a map with 10 races needs exactly 10 points.
        const auto map = std::ranges::find(races.maps, panel.level.type, &Maps::levelType);
        if (map == races.maps.end()) m.fail("level", "no such map in races.json");
        if (panel.racePoints.size() != map->races.size())
            m.fail("racePoints", std::to_string(panel.racePoints.size()) + " points for " +
                                     std::to_string(map->races.size()) + " races");
        m.done();
        data.maps.push_back(std::move(panel));
    }
    file.done();
    return data;
}
