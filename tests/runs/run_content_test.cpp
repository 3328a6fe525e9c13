#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/data_controller.h"
#include "core/sound_data.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "runs/level_controller.h"
#include "runs/run_scenes.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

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
    loadRunContent(LANESPLIT_DATA_DIR);
    for (LevelType l : enumValues<LevelType>())
        for (WeatherType w : enumValues<WeatherType>()) {
            const std::string name = runSceneName(l, w);
            ASSERT_TRUE(engine::Scenes::has(name)) << name;
            engine::World world;
            world.loadSceneNow(name);
            world.frame(1 / 60.0f);
            const LevelController* level = LevelController::instance();
            ASSERT_NE(level, nullptr) << name;
            EXPECT_GT(level->levelLength, 0.0f) << name;
        }
    EXPECT_TRUE(engine::Scenes::has("village_day"));
    EXPECT_TRUE(engine::Scenes::has("desert2_night"));
    EXPECT_TRUE(SoundData::current().clipAt("Sounds/Car/default_off"));
}

struct BadEntry {
    const char* file;
    std::function<void(nlohmann::json&)> spoil;
    const char* message;  // names the file and the entry
};

TEST_F(ContentFixture, BadContentNamesFileAndEntry) {
    const std::vector<BadEntry> cases{
        {"levels/city.json", [](auto& j) { j["tiles"][1]["next"] = {9}; }, "city.json: tiles[1].next"},
        {"levels/winter.json", [](auto& j) { j["weather"].erase("Night"); }, "winter.json: weather.Night"},
        {"levels/desert.json", [](auto& j) { j["weather"]["Day"]["fogMode"] = "Thick"; }, "desert.json: weather.Day.fogMode"},
        {"levels/village.json", [](auto& j) { j["tiles"][3]["next"] = {3}; }, "village.json: tiles: "},
        {"sounds.json", [](auto& j) { j["run"]["pools"][0]["type"] = "HONK"; }, "sounds.json: run.pools[0].type"},
        {"sounds.json", [](auto& j) { j["menu"]["pools"][2]["clips"] = nlohmann::json::array(); }, "sounds.json: menu.pools[2].clips"},
        {"levels/desert2.json", nullptr, "desert2.json: (file)"},
    };
    for (const BadEntry& c : cases) {
        test::TempDir dir;
        fs::copy(LANESPLIT_DATA_DIR, dir.path(), fs::copy_options::recursive);
        const fs::path file = dir / c.file;
        if (c.spoil) {
            nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
            c.spoil(j);
            std::ofstream(file) << j.dump();
        } else {
            fs::remove(file);
        }
        try {
            loadRunContent(dir.path());
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
