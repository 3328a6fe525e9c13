// A stall in the window (the game stopped for three seconds, as a debugger or a dragged window
// stops it): the game drops that time instead of racing through it, says so in its log, and the
// run rides on as it does headless.
#include <algorithm>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/game_process.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/window_play.h"

namespace {

constexpr const char* kRun = "--run FreeRide,City,Night --seed 7 --autopilot --frames 900";

std::string stoppedRun(const std::string& output) {
    const auto at = output.rfind("run stopped: ");
    return at == std::string::npos ? std::string{} : output.substr(at, output.find('\n', at) - at);
}

// The longest time the log says a frame fell behind, in ms.
long longestDrop(const std::string& log) {
    long longest = 0;
    const std::regex fell("fell ([0-9]+) ms behind");
    for (auto m = std::sregex_iterator(log.begin(), log.end(), fell); m != std::sregex_iterator(); ++m)
        longest = std::max(longest, std::stol((*m)[1].str()));
    return longest;
}

TEST(WindowStall, ThreeSecondsStoppedAreDroppedLoggedAndTheRunRidesAsHeadless) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    test::TempDir dir;
    const auto output = dir / "window.txt";
    ASSERT_EQ(test::playInWindow(std::string(kRun) + " --profile " + (dir / "window.db").string(),
                                 "w 'scene city_night loaded'; f 60; kill -STOP $game; sleep 3; kill -CONT $game",
                                 dir.path(), output),
              0)
        << test::readText(output);
    // A hitch as the ride starts is logged first; the stall, twice as long as any hitch, still is.
    EXPECT_GE(longestDrop(test::readText(dir / "state/lanesplit/lanesplit.log")), 2500)
        << test::readText(dir / "state/lanesplit/lanesplit.log");

    const std::string window = stoppedRun(test::readText(output));
    ASSERT_FALSE(window.empty()) << test::readText(output);
    const test::GameOutcome headless =
        test::runGame({"--headless", "--run", "FreeRide,City,Night", "--seed", "7", "--autopilot", "--frames", "900",
                       "--profile", (dir / "headless.db").string()});
    ASSERT_EQ(headless.code, 0) << headless.output;
    EXPECT_EQ(stoppedRun(headless.output), window);
}

}  // namespace
