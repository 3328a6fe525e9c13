// A headless run draws only the steps a picture is taken of: the mirror's picture and the
// rider's pose are left alone in the others. A picture must come out the same as when every
// step before it was drawn, whichever camera looks and however the picture is asked for.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

constexpr int kShownFrame = 240;  // riding, mirrors and rider in view

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ShownCase {
    const char* what;
    int cameraMode;  // 1 BACK (the rider), 2 FRONT (the mirrors)
    bool lastFrame;  // --screenshot of the last frame, else a --shot in the middle of the run
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.what; }

class ShownFrames : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownFrames, APictureIsTheSameAsWhenEveryStepWasDrawn) {
    const ShownCase c = GetParam();
    test::TempDir dir;
    // Picture of frame kShownFrame: either alone, or after a shot of every step before it.
    auto picture = [&](bool everyStep) {
        const auto profile = dir / (everyStep ? "every.db" : "alone.db");
        {
            auto store = engine::KeyValueStore::openFile(profile);
            store->setInt("cameraMode", c.cameraMode);
            store->setInt("qualityLevel", 3);  // mirrors on
        }
        const auto out = dir / (everyStep ? "every.png" : "alone.png");
        std::vector<std::string> args{"--headless",  "--run",    "FreeRide,City,Day", "--seed",    "7",
                                      "--autopilot", "--window", "320x180",           "--profile", profile.string()};
        if (everyStep)
            for (int f = 1; f < kShownFrame; ++f)
                args.insert(args.end(), {"--shot", std::to_string(f) + ":" + (dir / "step.png").string()});
        if (c.lastFrame)
            args.insert(args.end(), {"--frames", std::to_string(kShownFrame), "--screenshot", out.string()});
        else
            args.insert(args.end(), {"--frames", std::to_string(kShownFrame + 30), "--shot",
                                     std::to_string(kShownFrame) + ":" + out.string()});
        const test::GameOutcome o = test::runGame(args);
        EXPECT_EQ(o.code, 0) << o.output;
        return bytesOf(out);
    };
    const std::string alone = picture(false);
    ASSERT_FALSE(alone.empty());
    EXPECT_TRUE(alone == picture(true)) << c.what << ": the picture differs from the one drawn every step";
}

INSTANTIATE_TEST_SUITE_P(Cameras, ShownFrames,
                         ::testing::Values(ShownCase{"behind the rider, shot", 1, false},
                                           ShownCase{"rider's view with mirrors, shot", 2, false},
                                           ShownCase{"rider's view with mirrors, last frame", 2, true}),
                         [](const auto& info) {
                             return std::string(info.param.lastFrame ? "LastFrame" : "Shot") +
                                    (info.param.cameraMode == 1 ? "Back" : "Front");
                         });

}  // namespace
