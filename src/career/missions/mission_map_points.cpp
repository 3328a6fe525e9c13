/*
 * Loads the mission map's layout from its JSON file and checks it before anything is drawn from
 * it. A bad entry ends the load with an error that names it, so callers get a complete map or
 * none.
 */
#include "career/missions/mission_map_points.h"

#include <string>

#include "engine/data/content.h"

namespace {
constexpr const char* kFile = "missions_map.json";
constexpr int kMaxHeight = 20000;
}  // namespace

MissionMapPoints MissionMapPoints::load(int missions) {
    const auto json = engine::data::loadJson(kFile);
    engine::data::Record file(json, engine::data::displayName(kFile), "");
    MissionMapPoints map;
    map.mapBackgroundHeigth = file.req<int>("mapBackgroundHeigth", 720, kMaxHeight);
    const auto& points = file.array("points");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        // The shape is tested before the numbers are read. A bad fourth entry is reported as
        // points[3].
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            file.fail("points[" + std::to_string(i) + "]", "each point is [x, y]");
        const glm::vec2 at{p[0].get<float>(), p[1].get<float>()};
        if (at.y < 0 || at.y > static_cast<float>(map.mapBackgroundHeigth))
            file.fail("points[" + std::to_string(i) + "]", "outside the map picture");
        map.points.push_back(at);
    }
    // The counts must match exactly, since a mission's id is its place in this list plus one.
    if (static_cast<int>(map.points.size()) != missions)
        file.fail("points",
                  std::to_string(map.points.size()) + " points for " + std::to_string(missions) + " missions");
    file.done();
    return map;
}
