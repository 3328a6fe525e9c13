/*
 * Sets up a level when it wakes: fog and shader values from the weather, halos by the time of day,
 * then the road. The road is made by measuring the tiles already in the scene, having a layout
 * computed from those measures, and moving or copying tiles to match. The order in awake()
 * matters, as halos and trains have to be settled before tiles are moved. On a winter day the fog
 * density then drifts for as long as the level runs.
 */
#include "runs/level_controller.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/scene/render_settings.h"
#include "engine/scene/shader_globals.h"
#include "runs/level_tile.h"
#include "runs/props/locomotive_controller.h"
#include "runs/tile_layout.h"

namespace {
constexpr float kFogDriftRange = 0.05f;
constexpr float kFogTolerance = 0.0001f;
constexpr const char* kMenuScene = "mainmenu";

bool isHaloName(const std::string& name) {
    return name.find("halo") != std::string::npos || name.find("glow") != std::string::npos;
}
}  // namespace

// Goes through the whole subtree and switches every object whose name contains "halo" or "glow".
// The match is case-sensitive, so "Halo" is left alone.
void switchHalos(engine::Object& root, bool on) {
    if (isHaloName(root.name)) root.setActive(on);
    for (const auto& child : root.children()) switchHalos(*child, on);
}

LevelController* LevelController::instance() {
    if (!_instance && engine::World::exists()) _instance = engine::World::current().findObjectOfType<LevelController>();
    return _instance;
}

void LevelController::onDestroy() {
    // Cleared, so no one reads a level of a scene that is gone.
    if (_instance == this) _instance = nullptr;
}

std::vector<LevelTile*> LevelController::getTiles() const {
    std::vector<LevelTile*> tiles;
    object().getComponentsInChildren<LevelTile>(tiles);
    return tiles;
}

void LevelController::awake() {
    _instance = this;

    engine::RenderSettings& render = engine::RenderSettings::current();
    render.fog = true;
    render.fogColor = glm::vec3(weatherData.fogColor);
    render.fogMode = weatherData.fogMode;
    render.fogDensity = weatherData.fogDensity;

    engine::ShaderGlobals& globals = engine::ShaderGlobals::current();
    globals.textures["_TrafficReflectionTex"] = weatherData.trafficReflection;
    const bool lightsOn = ApplicationController::currentWeatherType != WeatherType::Day;
    globals.floats["_Lights"] = lightsOn ? 1.0f : 0.0f;
    globals.floats["_TrafficLights"] = lightsOn ? 1.0f : 0.0f;

    switchHalos(object(), lightsOn);
    // Trains run on their own track, not with the tile they were placed on.
    std::vector<LocomotiveController*> trains;
    // Collected into a list first, because detaching a train changes the hierarchy being searched.
    // It has to happen before prepareTiles(), which would otherwise carry the trains along with
    // their tiles.
    object().getComponentsInChildren(trains, true);
    for (LocomotiveController* train : trains) train->object().setParentKeepingWorld(nullptr);
    prepareTiles();
}

void LevelController::prepareTiles() {
    const std::vector<LevelTile*> tiles = getTiles();
    std::vector<TileMeasure> measures;
    measures.reserve(tiles.size());
    // Measures keep the order of tiles, since the layout refers to a tile by its index in this
    // list.
    for (const LevelTile* t : tiles) measures.push_back({t->tileLength(), t->repeat, t->nextTileTypes});

    // A loop of no length would move the bike back every frame: refuse the scene instead.
    if (auto problem = checkTiles(measures)) {
        levelLength = 0;
        spdlog::error("scene '{}' cannot lay its road: {}", world().sceneName(), *problem);
        if (engine::Scenes::has(kMenuScene)) world().loadScene(kMenuScene);
        return;
    }

    const TileLayout layout = layOutTiles(measures);
    const bool lightsOn = ApplicationController::currentWeatherType != WeatherType::Day;
    for (const TilePlacement& p : layout.placements) {
        LevelTile* tile = tiles[static_cast<std::size_t>(p.tile)];
        // The scene's own tile serves as one of the placements and is only moved; each further
        // placement is a new copy under this object.
        if (p.isTemplate) {
            tile->transform().setPosition({0.0f, 0.0f, p.z});
            continue;
        }
        engine::Object* copy = engine::Resources::instantiate(tile->resourcePath, &object());
        // A copy that cannot be made is skipped and the rest of the road is still laid.
        if (!copy) continue;
        copy->name = tile->object().name;
        copy->transform.setPosition({0.0f, 0.0f, p.z});
        // A copy looks like its template, whose halos are already switched.
        switchHalos(*copy, lightsOn);
    }
    // The list was taken before any copy existed, so only the scene's own tiles receive the
    // layout's results.
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->currentNextTileId = layout.currentNextTileId[i];
    tiles[0]->repeat = layout.startTileRepeat;
    levelLength = layout.levelLength;
}

void LevelController::start() {
    // awake() has already switched fog on by now.
    if (ApplicationController::currentLevelType() == LevelType::Winter &&
        ApplicationController::currentWeatherType == WeatherType::Day && engine::RenderSettings::current().fog)
        startTask(changeFogDensityCoroutine());
}

engine::Task LevelController::changeFogDensityCoroutine() {
    engine::RenderSettings& render = engine::RenderSettings::current();
    for (;;) {
        // Measured from the weather's density and not the current one, so drifts do not add up: a
        // base of 0.02 always gives a target between 0.02 and 0.07.
        const float target = weatherData.fogDensity + engine::Random::range(0.0f, kFogDriftRange);
        const float speed = engine::Random::range(0.0001f, 0.005f);
        while (std::abs(render.fogDensity - target) > kFogTolerance) {
            co_await engine::endOfFrame();
            const float step = speed * world().time().deltaTime;
            const float gap = target - render.fogDensity;
            // Moves by at most one step and never past the target. At a speed of 0.001, a gap of
            // 0.03 takes about 30 seconds to close.
            render.fogDensity += std::clamp(gap, -step, step);
        }
        co_await engine::seconds(engine::Random::range(3.0f, 10.0f));
    }
}
