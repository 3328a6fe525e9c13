/*
 * Sets up the career tests: the constructor fills the process-wide store, catalogues and scene
 * registry, openMenu then loads the scene and gives the player a name, bike and level, and run
 * moves the world on in fixed frames. The tests call openMenu before they reach for map, data or
 * racing, which dereference the controllers' instances. The destructor clears resources, scenes
 * and class state so that the next test starts anew.
 */
#pragma once
// The menu scene as the game builds it, with the shipped catalogues and map data, opened on
// the career map; the profile lives in memory.
#include <gtest/gtest.h>

#include "../menus/menu_scene_fixture.h"

#include "career/map/career_map_data.h"
#include "career/map/gangs_controller.h"
#include "career/map/map_controller.h"
#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "core/store_data.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/lookup.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/menu_scene.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "riding/traffic_content.h"
#include "runs/run_scenes.h"

struct CareerMapTest : ::testing::Test {
    static constexpr float kFrame = 1 / 60.0f;
    // Kept as a member because a test that clears the scenes registers the menu scene with it
    // again.
    RaceCatalogue catalogue;
    engine::World world;

    CareerMapTest() {
        // A new store for each test keeps one test's progress out of the next.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        engine::Platform::reset();
        MenuSceneTest::resetClassState();
        engine::Localization::instance().setLanguage("English");
        BikeCatalogue::setCurrent(BikeCatalogue::load());
        StoreData::setCurrent(StoreData::load());
        // Has to precede the map data and the menu scene, which are both built from this
        // catalogue.
        catalogue = RacingController::load();
        CareerMapData::setCurrent(CareerMapData::load(catalogue));
        registerBikeTemplates();
        loadTrafficContent();
        loadRunContent();
        registerMenuScene(catalogue);
    }
    ~CareerMapTest() override {
        engine::Resources::clear();
        engine::Scenes::clear();
        MenuSceneTest::resetClassState();
    }

    // A returning player (named, with a bike) at the given level, in the menu scene.
    void openMenu(float level = 1.0f) {
        world.loadSceneNow(kMenuSceneName);
        DataController& data = *DataController::instance();
        data.setPlayerName("Tester");
        data.setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
        data.setLevel(level);
        run(0.2f);
    }
    MapController& map() { return *MapController::instance(); }
    DataController& data() { return *DataController::instance(); }
    RacingController& racing() { return *RacingController::instance(); }
    void run(float seconds) {
        // Rounds up to whole frames. The small margin absorbs float error in the sum: 0.05 s is 3
        // frames, where a total a hair below 0.05 would add a fourth.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.frame(kFrame);
    }
    void click(const std::string& path) { engine::ui::click(world, path); }
    engine::Object* find(const std::string& path) { return world.find(path); }
};
