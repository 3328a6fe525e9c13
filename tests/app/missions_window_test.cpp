// The first mission played with the mouse in a real window under Xvfb: from the home screen onto
// the mission map and its start button; the autopilot rides the mission to the results screen,
// home again and back onto the mission map, where the next mission is the current one.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../menus/menu_scene_fixture.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/walk.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/window_play.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Where the controls lie in a 1280 × 720 window, from the scenes as the game builds them.
struct MissionsWindow : MenuSceneTest {
    std::string at(const std::string& path) {
        engine::Object* o = world.find(path);
        EXPECT_NE(o, nullptr) << path;
        const glm::vec2 c = o ? engine::ui::screenRect(*o).center() : glm::vec2(0);
        return std::to_string(int(c.x)) + " " + std::to_string(int(c.y));
    }
    void layOut() {
        engine::Screen::current() = {kWidth, kHeight, 0, 0, kWidth, kHeight};
        knownPlayer();
        prefs().setFloat("playerLevel", 3.0f);
        openMenu();
        for (const char* root : {"MissionsScreen", "GameOver"})
            if (engine::Object* c = world.find(std::string(root) + "/container")) c->setActive(true);
        engine::ui::loadLayout(world, "ui/game_over.json");
        world.find("GameOver/container")->setActive(true);
        world.find("MissionsScreen/container/missionInfo/race")->setActive(true);
    }
};

// A returning player at level 3 who has seen the intro, with the first bike and no coaching steps left.
void writeProfile(const std::filesystem::path& file) {
    auto store = engine::KeyValueStore::openFile(file);
    store->setString("name", "Rider");
    store->setString("lastSelectedCarModel", "Wasp125");
    store->setBool("carPurchased_Wasp125", true);
    store->setFloat("playerLevel", 3.0f);
    store->setInt("cameraMode", 1);  // BACK
    for (const char* flag :
         {"scenarioVideo", "trainingScenario", "trainingMap", "firstRaceFromMap", "trainingFreeMode"})
        store->setBool(flag, false);
}

TEST_F(MissionsWindow, MissionOneFromTheMapToItsResultsOpensMissionTwo) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    layOut();
    test::TempDir dir;
    writeProfile(dir / "profile.db");
    const auto log = dir / "game.log";
    const char* keep = std::getenv("LANESPLIT_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir.path();
    // Each wait allows up to 120 s for the log to hold its text that many times; a click then waits that many
    // frames of game time (a second unless told).
    const std::string clicks =
        "w 'menu: PLAYNOWSCREEN' 1 120\nf 90\n"
        "c " +
        at("MainMenu/container/modes/BtnMissions") +
        " 90\n"
        "w 'menu: MISSIONS_MENU' 1 120\n"
        "c " +
        at("MissionsScreen/container/missionInfo/race") +
        "\n"
        "w 'starting mission 1' 1 120\n"
        "w 'run ended: Missions' 1 120\nf 180\n"
        "c " +
        at("GameOver/container/panel/homeButton") +
        " 180\n"
        "w 'menu: PLAYNOWSCREEN' 2 120\nf 90\n"
        "c " +
        at("MainMenu/container/modes/BtnMissions") +
        " 120\n"
        "w 'menu: MISSIONS_MENU' 2 120\nf 60\n"
        "kill -TERM $game\n";
    const std::string args = "--autopilot --seed 7 --profile " + (dir / "profile.db").string() + " --screenshot " +
                             (pictures / "missions_window_map.png").string() +
                             " --shot 900:" + (pictures / "missions_window_ride.png").string();
    ASSERT_EQ(test::playInWindow(args, clicks, dir.path(), log), 0) << test::readText(log);
    const std::string output = test::readText(log);
    EXPECT_NE(output.find("mission 1 completed"), std::string::npos) << output;
    auto store = engine::KeyValueStore::openFile(dir / "profile.db");
    EXPECT_EQ(store->getInt("currentMissionId", 1), 2) << "the next mission is open";
}

}  // namespace
