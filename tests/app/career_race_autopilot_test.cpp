// The first career race of the first map played by the built game with the autopilot, from
// the start line through the result cards to the results screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/key_value_store.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

std::string line(const std::string& output, const std::string& start) {
    const auto at = output.rfind(start);
    return at == std::string::npos ? std::string{} : output.substr(at, output.find('\n', at) - at);
}

TEST(CareerRaceAutopilot, TheFirstRaceRunsToItsResults) {
    test::TempDir dir;
    const std::string profile = (dir.path() / "profile.db").string();
    const test::GameOutcome game = test::runGame({"--headless", "--run", "Racing,Village,Day", "--autopilot", "--seed",
                                                  "7", "--frames", "9000", "--profile", profile});
    ASSERT_EQ(game.code, 0) << game.output;
    // The result cards waited for the back key, and the results screen paid the run.
    const std::string result = line(game.output, "run ended: ");
    ASSERT_FALSE(result.empty()) << game.output;
    EXPECT_NE(result.find("run ended: Racing"), std::string::npos) << result;
    // The starter bike can beat the first rival, riding as a player would.
    EXPECT_NE(result.find("race won position 1"), std::string::npos) << result;
    EXPECT_EQ(result.find("distance 0.00"), std::string::npos) << result;
    // The outcome is in the profile.
    auto store = engine::KeyValueStore::openFile(profile);
    const bool won = result.find("race won") != std::string::npos;
    EXPECT_EQ(store->getInt("wins", 0), won ? 1 : 0);
    EXPECT_EQ(store->getInt("Village_0_loseRaceCount", 0), won ? 0 : 1);
}

}  // namespace
