/*
 * Starts the game twice as separate processes on one profile and one state folder, and checks what
 * each start logs and stores. Each launch returns its log as text, while the stored keys are read
 * straight from the profile once that process has ended. The second half depends on the first: its
 * launch count, played time and kept key build on what the first start left behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/key_value_store.h"
#include "support/temp_dir.h"

namespace {

// Through the loader, the intro and into the menu; the next start only needs the loader.
constexpr int kFirstFrames = 1200;
constexpr int kSecondFrames = 120;

// The shell truncates run.log on every call, so the text holds this start alone. A failed exit is
// reported, yet the log is still returned for the checks that follow.
std::string launch(const test::TempDir& dir, int frames) {
    const auto log = dir / "run.log";
    const std::string command = "XDG_STATE_HOME='" + (dir / "state").string() +
                                "' '" LANESPLIT_BINARY_DIR "/lanesplit' --headless --frames " + std::to_string(frames) +
                                " --profile '" + (dir / "profile.db").string() + "' > '" + log.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TwoLaunches, FirstLaunchThenSecondLaunchInTheKeysAndTheLog) {
    test::TempDir dir;
    // The first start plays the intro on its way to the menu; the next goes to the menu.
    const std::string first = launch(dir, kFirstFrames);
    const auto intro = first.find("scene scenario loaded");
    EXPECT_LT(first.find("scene loader loaded"), intro) << first;
    EXPECT_LT(intro, first.find("scene mainmenu loaded")) << first;
    EXPECT_NE(first.find("launch 1 of this installation"), std::string::npos) << first;
    EXPECT_NE(first.find("FIRST_LAUNCH"), std::string::npos) << first;
    {
        // The block drops the test's handle on the profile before the second process opens it.
        auto store = engine::KeyValueStore::openFile(dir / "profile.db");
        EXPECT_EQ(store->getString("firstlaunch_check_version"), "1.4.11");
        EXPECT_EQ(store->getInt("launchCount"), 1);
        // 1200 frames at 60 a second are 20 seconds.
        EXPECT_NEAR(store->getFloat("totalPlayedSeconds"), kFirstFrames / 60.0f, 1e-3f);
        store->setString("maplock_check_version", "1.4.10");  // must survive the next launch
    }
    const std::string second = launch(dir, kSecondFrames);
    EXPECT_EQ(second.find("scene scenario loaded"), std::string::npos) << second;
    EXPECT_NE(second.find("launch 2 of this installation"), std::string::npos) << second;
    EXPECT_EQ(second.find("FIRST_LAUNCH"), std::string::npos) << second;
    auto store = engine::KeyValueStore::openFile(dir / "profile.db");
    EXPECT_EQ(store->getInt("launchCount"), 2);
    EXPECT_EQ(store->getString("maplock_check_version"), "1.4.10");
    // Played time adds up over launches: (1200 + 120) / 60 = 22 seconds, not the 2 of the second
    // start.
    EXPECT_NEAR(store->getFloat("totalPlayedSeconds"), (kFirstFrames + kSecondFrames) / 60.0f, 1e-3f);
}

}  // namespace
