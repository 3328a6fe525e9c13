// --timings: a table of the frame's phases every 600 frames and at exit, the update groups of
// the run among them.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

TEST(Timings, EverySixHundredFramesAndAtExitOneLinePerPhase) {
    test::TempDir dir;
    const std::string script = std::string(LANESPLIT_DATA_DIR) + "/../tests/app/data/free_ride.json";
    // 900 frames give one table at frame 600 and one at exit; the last 300 are too few for a
    // second periodic table.
    const test::GameOutcome outcome =
        test::runGame({"--headless", "--timings", "--frames", "900", "--run", "FreeRide,Village,Night", "--seed", "7",
                       "--input", script, "--profile", (dir / "profile.db").string()});
    ASSERT_EQ(outcome.code, 0) << outcome.output;
    const auto recent = outcome.output.find("timings of the last 600 frames:");
    const auto total = outcome.output.find("timings of all 900 frames:");
    ASSERT_NE(recent, std::string::npos) << outcome.output;
    ASSERT_NE(total, std::string::npos) << outcome.output;
    // Cut from the exit heading on, so that a phase listed just in the earlier table does not
    // count.
    const std::string table = outcome.output.substr(total);
    // The line break, two spaces and trailing space tie each name to the start of a row, so "bike"
    // cannot match inside other text.
    for (const char* phase : {"input", "run controller", "bike", "traffic and contacts", "cameras", "HUD and screens",
                              "sound", "tasks and delayed calls", "store writes"})
        EXPECT_NE(table.find("\n  " + std::string(phase) + " "), std::string::npos) << phase << " in\n" << table;
}

}  // namespace
