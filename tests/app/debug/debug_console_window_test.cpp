// The debug console in a real window under Xvfb: F1 opens it over the menu, its experience
// button raises the player's level, and its scene button opens the rider test rig. Without
// --debug-console the same key and clicks do nothing. LANESPLIT_PICTURES keeps the pictures.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/window_play.h"

namespace {

// A player on level 8 with a name and no coaching steps left, who has seen the intro.
void writeProfile(const std::filesystem::path& file) {
    auto store = engine::KeyValueStore::openFile(file);
    store->setString("name", "Rider");
    store->setFloat("playerLevel", 8.0f);
    for (const char* flag : {"trainingScenario", "firstMotoBuy", "firstRaceFromGarage", "trainingFreeMode",
                             "trainingUpgrade", "scenarioVideo"})
        store->setBool(flag, false);
}

// The console's buttons at 1280x720 where it opens: experience, then the rider rig; each click then waits
// that many frames of game time.
constexpr const char* kClicks = R"(
w "scene mainmenu loaded"
f 120
xdotool key F1
f 60
c 185 156 30
c 185 156 90
c 185 501 300
kill -TERM $game   # the last frame's picture is written at the end
)";

struct Played {
    float level;
    std::string log;
};

Played play(bool console, const std::filesystem::path& pictures, const std::string& name) {
    test::TempDir dir;
    writeProfile(dir / "profile.db");
    const std::string args = "--profile " + (dir / "profile.db").string() + (console ? " --debug-console" : "") +
                             " --screenshot " + (pictures / (name + ".png")).string();
    EXPECT_EQ(test::playInWindow(args, kClicks, dir.path(), dir / "game.log"), 0);
    return {engine::KeyValueStore::openFile(dir / "profile.db")->getFloat("playerLevel"),
            test::readText(dir / "game.log")};
}

TEST(DebugConsoleWindow, F1OpensTheConsoleWhoseButtonsRaiseTheLevelAndOpenTheRiderRig) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    const char* keep = std::getenv("LANESPLIT_PICTURES");
    const test::TempDir scratch;
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : scratch.path();

    const Played with = play(true, pictures, "console_rider_rig");
    EXPECT_NE(with.log.find("debug console on"), std::string::npos) << with.log;
    EXPECT_GE(with.level, 10.0f) << "two levels of experience";
    EXPECT_NE(with.log.find("scene ridertest loaded"), std::string::npos) << with.log;

    const Played without = play(false, pictures, "no_console");
    EXPECT_EQ(without.log.find("debug console"), std::string::npos);
    EXPECT_LT(without.level, 9.0f) << "no console, no experience";
    EXPECT_EQ(without.log.find("ridertest"), std::string::npos);
}

}  // namespace
