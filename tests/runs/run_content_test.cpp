/*
 * Loads the game's run content from its data files and checks both directions: intact files must
 * yield a usable scene for every level and time of day, and a damaged file must be refused with a
 * message that leads to the faulty entry. For the second part, each case works on its own copy of
 * the data directory, changes one thing and loads everything again. Resources, scenes and the
 * current store are global, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/data_controller.h"
#include "core/sound_data.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/store/key_value_store.h"
#include "runs/level_controller.h"
#include "runs/run_scenes.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Uses a store in memory, so no profile on disk is touched, and resets the class state on both
// sides of a test.
struct ContentFixture : ::testing::Test {
    ContentFixture() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
    }
    ~ContentFixture() override {
        engine::Resources::clear();
        engine::Scenes::clear();
        DataController::resetClassState();
    }
};

TEST_F(ContentFixture, EveryLevelAndTimeOfDayHasARunScene) {
    loadRunContent();
    for (LevelType l : enumValues<LevelType>())
        for (WeatherType w : enumValues<WeatherType>()) {
            // The name comes from the same helper the game uses, so a missing level and weather
            // pair is reported by name.
            const std::string name = runSceneName(l, w);
            ASSERT_TRUE(engine::Scenes::has(name)) << name;
            // A new world for each scene keeps the level controller of the previous one from
            // answering the check below.
            engine::World world;
            world.loadSceneNow(name);
            world.frame(1 / 60.0f);
            const LevelController* level = LevelController::instance();
            ASSERT_NE(level, nullptr) << name;
            EXPECT_GT(level->levelLength, 0.0f) << name;
        }
    // Literal names fix the naming scheme itself; the loop above would still pass if
    // runSceneName() and the registration changed together.
    EXPECT_TRUE(engine::Scenes::has("village_day"));
    EXPECT_TRUE(engine::Scenes::has("desert2_night"));
    EXPECT_TRUE(SoundData::current().clipAt("Sounds/Car/default_off"));
}

// spoil edits the parsed file in place. A null spoil means that the file is deleted instead.
struct BadEntry {
    const char* file;
    std::function<void(nlohmann::json&)> spoil;
    const char* message;  // names the file and the entry
};

TEST_F(ContentFixture, BadContentNamesFileAndEntry) {
    // The rows cover bad references, missing and unknown fields, unknown enum names, empty lists
    // and a prop whose end equals its start. Misspelled names such as "lenght" must be reported
    // and not ignored. A tile that follows itself is reported for the whole tile list, not for one
    // field.
    const std::vector<BadEntry> cases{
        {"levels/city.json", [](auto& j) { j["tiles"][1]["next"] = {9}; }, "city.json: tiles[1].next"},
        {"levels/winter.json", [](auto& j) { j["weather"].erase("Night"); }, "winter.json: weather.Night"},
        {"levels/desert.json", [](auto& j) { j["weather"]["Day"]["fogMode"] = "Thick"; },
         "desert.json: weather.Day.fogMode"},
        {"levels/village.json", [](auto& j) { j["tiles"][3]["next"] = {3}; }, "village.json: tiles: "},
        {"sounds.json", [](auto& j) { j["run"]["pools"][0]["type"] = "HONK"; }, "sounds.json: run.pools[0].type"},
        {"sounds.json", [](auto& j) { j["menu"]["pools"][2]["clips"] = nlohmann::json::array(); },
         "sounds.json: menu.pools[2].clips"},
        {"levels/city2.json", [](auto& j) { j["tiles"][0]["lenght"] = 5; },
         "city2.json: tiles[0].lenght: unknown field"},
        {"levels/desert2.json", nullptr, "data/levels/desert2.json: missing"},
        {"levels/village.json", [](auto& j) { j["props"][0]["kind"] = "airship"; }, "village.json: props[0].kind"},
        {"levels/village.json", [](auto& j) { j["props"][0].erase("end"); }, "village.json: props[0].end: missing"},
        {"levels/desert.json", [](auto& j) { j["props"][0]["end"] = j["props"][0]["start"]; },
         "desert.json: props[0].end"},
        {"levels/city.json", [](auto& j) { j["props"][0]["shownAt"] = {"Dusk"}; }, "city.json: props[0].shownAt"},
        {"levels/city.json",
         [](auto& j) {
             // The braces build the array [1, 2]; a point with two numbers is refused, and the
             // message gives its index.
             j["props"][0]["points"][1] = {1, 2};
         },
         "city.json: props[0].points[1]"},
        {"levels/city.json", [](auto& j) { j["props"][2]["triggerType"] = "BOOST"; },
         "city.json: props[2].triggerType"},
        {"levels/winter.json", [](auto& j) { j["props"][1]["sped"] = 3; }, "winter.json: props[1].sped: unknown field"},
    };
    for (const BadEntry& c : cases) {
        test::TempDir dir;
        fs::copy(LANESPLIT_DATA_DIR, dir.path(), fs::copy_options::recursive);
        const fs::path file = dir / c.file;
        if (c.spoil) {
            nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
            c.spoil(j);
            // The temporary stream is closed at the end of this statement, so the changed file is
            // complete before the load.
            std::ofstream(file) << j.dump();
        } else {
            fs::remove(file);
        }
        try {
            engine::data::setDataDir(dir.path());
            loadRunContent();
            // Reached only when the load did not throw.
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const engine::data::ContentError& e) {
            // Looks for a part of the text, because the message may carry more around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The temporary directory object ends with this pass, so the global setting must not go on
        // pointing to it.
        engine::data::setDataDir({});
    }
}

}  // namespace
