/*
 * Builds small levels from hand-made tiles and checks how LevelController lays them out and
 * dresses them for the weather, quality and level type. Tile definitions serve twice: as templates
 * placed under the level, and as resource factories from which further copies can be made. A level
 * is put together inactive and then activated, so the controller starts with its tiles and
 * settings in place. Some tests build a separate world for each case, so that every level starts
 * under that case's global settings.
 */
#include <gtest/gtest.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/render_settings.h"
#include "engine/scene/shader_globals.h"
#include "engine/store/key_value_store.h"
#include "runs/level_controller.h"
#include "runs/level_tile.h"

namespace {

// Describes a tile for both uses. repeat counts extra copies, so 2 lays three in a row; next holds
// indexes into the list of definitions.
struct TileDef {
    const char* name;
    float length;
    int repeat;
    std::vector<int> next;
};

// A tile as the level's data builds one: ground mesh, a lamp halo, high-quality detail.
engine::Object* makeTile(engine::World& world, engine::Object* parent, const TileDef& d) {
    // Created inactive, so the fields below are filled in before the tile wakes.
    engine::Object* tile = world.createObject(d.name, parent, false);
    auto& lt = tile->addComponent<LevelTile>();
    lt.repeat = d.repeat;
    lt.nextTileTypes = d.next;
    lt.resourcePath = std::string("Tiles/test/") + d.name;
    auto& ground = tile->createChild("ground")->addComponent<engine::MeshShape>();
    // The length is given nowhere else, so the level can learn how long a tile is only from its
    // ground.
    ground.size = {30, 0.1f, d.length};
    lt.tileGround = &ground;
    // The halo starts on and the sign's glow starts off, so a day level has to switch one off and
    // a night level has to switch the other on. The halo also sits one level deeper than the glow.
    tile->createChild("lamp")->createChild("lamp_halo");
    tile->createChild("sign_glow")->setActive(false);
    lt.forHighQuality = tile->createChild("detail");
    return tile;
}

// A template placed under the level in the scene (instantiate() activates what a factory builds).
void placeTemplate(engine::World& world, engine::Object* level, const TileDef& d) {
    makeTile(world, level, d)->setActive(true);
}

struct LevelFixture : ::testing::Test {
    engine::World world;
    // Index 0 leads to 1, 1 to 2 and 2 back to 0, which closes the loop.
    std::vector<TileDef> defs{{"a", 100, 2, {1}}, {"b", 50, 0, {2}}, {"c", 80, 1, {0}}};

    LevelFixture() {
        // Settings live in memory for the test, so no stored ones are read or changed.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        // The name must match the resourcePath that makeTile() writes. Each factory copies its
        // definition.
        for (const TileDef& d : defs)
            engine::Resources::add(std::string("Tiles/test/") + d.name,
                                   [d](engine::World& w, engine::Object* p) { return makeTile(w, p, d); });
    }
    ~LevelFixture() override {
        // These registries and the weather are shared by the process, so each test has to empty or
        // reset them.
        engine::Resources::clear();
        engine::Scenes::clear();
        DataController::resetClassState();
        ApplicationController::currentWeatherType = WeatherType::Day;
    }
    LevelController& buildLevel(const std::vector<TileDef>& tiles) {
        engine::Object* level = world.createObject("Level", nullptr, false);
        auto& lc = level->addComponent<LevelController>();
        lc.weatherData.fogDensity = 0.02f;
        for (const TileDef& d : tiles) placeTemplate(world, level, d);
        // Activation comes after the fog value and the templates; a level activated earlier would
        // start without them.
        level->setActive(true);
        world.frame(1 / 60.0f);
        return lc;
    }
    std::vector<engine::Object*> tilesNamed(const LevelController& lc, const std::string& name) {
        std::vector<engine::Object*> out;
        for (const auto& c : lc.object().children())
            if (c->name == name && !c->isDestroyed()) out.push_back(c.get());
        return out;
    }
};

TEST_F(LevelFixture, LaysTheLoopFromTheTemplates) {
    LevelController& lc = buildLevel(defs);
    // Three a of 100, one b of 50 and two c of 80: 300 + 50 + 160 = 510.
    EXPECT_EQ(lc.levelLength, 510.0f);
    EXPECT_EQ(LevelController::instance(), &lc);
    std::vector<float> zs;
    for (auto* t : tilesNamed(lc, "a")) zs.push_back(t->transform.position().z);
    // Children are not promised in road order, so they are sorted. The loop has a at 0, 100 and
    // 200; it starts over at 510 and 610, and one more lies behind the start at -100.
    std::sort(zs.begin(), zs.end());
    EXPECT_EQ(zs, (std::vector<float>{-100, 0, 100, 200, 510, 610}));
    EXPECT_EQ(tilesNamed(lc, "c").size(), 2u);
    EXPECT_EQ(lc.getTiles()[0]->currentNextTileId, 1);
}

TEST_F(LevelFixture, HalosAndLightsFollowTheTimeOfDay) {
    for (WeatherType w : enumValues<WeatherType>()) {
        ApplicationController::currentWeatherType = w;
        engine::World scene;
        engine::Object* level = scene.createObject("Level", nullptr, false);
        auto& lc = level->addComponent<LevelController>();
        for (const TileDef& d : defs) placeTemplate(scene, level, d);
        // No frame runs before the checks, so the lights must be right as soon as the level is
        // activated.
        level->setActive(true);
        const bool on = w != WeatherType::Day;
        std::size_t halos = 0;
        for (const auto& tile : level->children()) {
            EXPECT_EQ(tile->find("lamp/lamp_halo")->activeSelf(), on) << enumName(w) << " " << tile->name;
            EXPECT_EQ(tile->findChild("sign_glow")->activeSelf(), on) << enumName(w);
            ++halos;
        }
        // Six a, one b and two c, as in the layout test.
        EXPECT_EQ(halos, 9u) << "templates and copies alike";
        EXPECT_EQ(engine::ShaderGlobals::current().floats["_Lights"], on ? 1.0f : 0.0f);
        EXPECT_EQ(engine::ShaderGlobals::current().floats["_TrafficLights"], on ? 1.0f : 0.0f);
        EXPECT_GT(lc.levelLength, 0.0f);
    }
}

TEST_F(LevelFixture, DetailOnlyAtHighQuality) {
    for (int quality : {1, 2}) {
        DataController::setQualityLevel(quality);
        engine::World scene;
        engine::Object* level = scene.createObject("Level", nullptr, false);
        level->addComponent<LevelController>();
        for (const TileDef& d : defs) placeTemplate(scene, level, d);
        level->setActive(true);
        // Detail that is destroyed leaves its tile by the end of a frame, so one is run before
        // looking. The tile's pointer must be cleared as well, or it would point at an object that
        // is gone.
        scene.frame(1 / 60.0f);
        for (const auto& tile : level->children()) {
            const bool hasDetail = tile->findChild("detail") != nullptr;
            EXPECT_EQ(hasDetail, quality >= 2) << "quality " << quality << " " << tile->name;
            EXPECT_EQ(tile->getComponent<LevelTile>()->forHighQuality != nullptr, quality >= 2);
        }
    }
}

TEST_F(LevelFixture, AnEmptyLoopRefusesTheScene) {
    bool menuLoaded = false;
    engine::Scenes::add("mainmenu", [&](engine::World&) { menuLoaded = true; });
    // Capturing starts before activation, so that errors logged while the level wakes are caught.
    engine::LogCapture log;
    engine::Object* level = world.createObject("Level", nullptr, false);
    auto& lc = level->addComponent<LevelController>();
    // The only tile names no successor, so no loop can be closed and the length stays 0. The menu
    // is then loaded by the next frame.
    placeTemplate(world, level, {"a", 100, 0, {}});
    level->setActive(true);
    EXPECT_EQ(lc.levelLength, 0.0f);
    world.frame(1 / 60.0f);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_TRUE(log.contains("lists no next tile")) << log.text();
    EXPECT_TRUE(menuLoaded) << "the run scene gives way to the menu";
}

}  // namespace

namespace {

TEST_F(LevelFixture, FogDriftsOnlyOnAWinterDay) {
    struct Case {
        LevelType level;
        WeatherType weather;
        bool drifts;
    };
    for (const Case c :
         {Case{LevelType::Winter, WeatherType::Day, true}, Case{LevelType::Winter, WeatherType::Evening, false},
          Case{LevelType::Winter2, WeatherType::Day, false}}) {
        ApplicationController::setCurrentLevelType(c.level);
        ApplicationController::currentWeatherType = c.weather;
        engine::World scene;
        engine::Object* level = scene.createObject("Level", nullptr, false);
        auto& lc = level->addComponent<LevelController>();
        lc.weatherData.fogDensity = 0.02f;
        for (const TileDef& d : defs) placeTemplate(scene, level, d);
        level->setActive(true);
        // The start values lie outside the expected range on the wrong side, so the first frame
        // replaces both.
        float lowest = 1, highest = 0;
        // Ten seconds, in which a winter day must rise above its base of 0.02 at least once. Fog
        // that does not drift stays at the base, and no case may go below 0.02 or above 0.07.
        for (int i = 0; i < 600; ++i) {
            scene.frame(1 / 60.0f);
            lowest = std::min(lowest, engine::RenderSettings::current().fogDensity);
            highest = std::max(highest, engine::RenderSettings::current().fogDensity);
        }
        EXPECT_EQ(highest > 0.02f, c.drifts) << enumName(c.level) << " " << enumName(c.weather);
        EXPECT_GE(lowest, 0.02f);
        EXPECT_LE(highest, 0.07f + 1e-6f);
    }
    // The fixture's destructor resets the weather but not the level type.
    ApplicationController::setCurrentLevelType(LevelType::Village);
}

}  // namespace
