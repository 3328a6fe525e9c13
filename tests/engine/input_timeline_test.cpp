// Recorded input timelines: edges on their frames, held keys between, the steering axis from
// held keys, and a broken recording refused with its reason.
#include <gtest/gtest.h>

#include "engine/input/input_timeline.h"

namespace {

engine::InputTimeline parsed(const std::string& text) {
    std::string error;
    auto t = engine::InputTimeline::parse(text, error);
    EXPECT_TRUE(t) << error;
    return t ? std::move(*t) : engine::InputTimeline{};
}

TEST(InputTimeline, PlaysEdgesOnTheirFramesAndHoldsBetween) {
    auto t = parsed(R"({"events": [{"frame": 2, "up": ["left"], "buttonsUp": [2]},
                                   {"frame": 0, "down": ["left", "up"], "buttonsDown": [2]}]})");
    const engine::InputState f0 = t.next();
    EXPECT_TRUE(f0.keysDown.contains("left"));
    EXPECT_TRUE(f0.buttonsDown[2]);
    EXPECT_FLOAT_EQ(f0.horizontalRaw, -1.0f);
    const engine::InputState f1 = t.next();
    EXPECT_TRUE(f1.keys.contains("left"));
    EXPECT_TRUE(f1.keysDown.empty());
    EXPECT_TRUE(f1.buttons[2]);
    EXPECT_FALSE(f1.buttonsDown[2]);
    const engine::InputState f2 = t.next();
    EXPECT_TRUE(f2.keysUp.contains("left"));
    EXPECT_TRUE(f2.buttonsUp[2]);
    EXPECT_FALSE(f2.keys.contains("left"));
    EXPECT_TRUE(f2.keys.contains("up"));
    EXPECT_FLOAT_EQ(f2.horizontalRaw, 0.0f);
}

class BrokenTimeline : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenTimeline, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(engine::InputTimeline::parse(GetParam(), error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenTimeline,
                         ::testing::Values(R"({"events": [{"frame": 3, "down": ["up"]})",  // truncated
                                           R"({"events": [{"down": ["up"]}]})",             // no frame
                                           R"({"events": [{"frame": -1}]})",
                                           R"({"events": [{"frame": 1, "buttonsDown": [16]}]})",
                                           R"({"events": [{"frame": 1, "down": "up"}]})"));

TEST(InputTimeline, MissingFilePlaysAsNoInput) {
    auto t = engine::InputTimeline::load("/nonexistent/timeline.json");
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(t.next().keys.empty());
}

}  // namespace
