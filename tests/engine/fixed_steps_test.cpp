// The window's fixed steps: whatever the display's rate, a second of real time is 60 game steps;
// a stall catches up at most three steps and drops the rest, saying so once (and again for a
// longer one).
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/fixed_steps.h"
#include "engine/log/log.h"

namespace {

struct Rate {
    int hertz;
    int fewest, most;  // steps in one drawn frame
};
void PrintTo(const Rate& r, std::ostream* os) { *os << r.hertz << " Hz"; }

class DisplayRate : public ::testing::TestWithParam<Rate> {};

TEST_P(DisplayRate, TenSecondsAreSixHundredSteps) {
    engine::FixedSteps steps;
    int total = 0, fewest = 1000, most = 0;
    for (int frame = 0; frame < GetParam().hertz * 10; ++frame) {
        const int due = steps.add(1.0 / GetParam().hertz);
        steps.take(due);
        total += due;
        fewest = std::min(fewest, due);
        most = std::max(most, due);
    }
    EXPECT_NEAR(total, 600, 1);
    EXPECT_EQ(fewest, GetParam().fewest);
    EXPECT_EQ(most, GetParam().most);
    EXPECT_EQ(steps.droppedSeconds(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayRate, ::testing::Values(Rate{30, 2, 2}, Rate{60, 1, 1}, Rate{144, 0, 1}),
                         [](const ::testing::TestParamInfo<Rate>& info) {
                             return std::to_string(info.param.hertz) + "Hz";
                         });

TEST(FixedSteps, AStallCatchesUpThreeStepsAndDropsTheRestLoggedOnceUnlessALongerOneFollows) {
    engine::LogCapture log;
    engine::FixedSteps steps;
    steps.take(steps.add(1.0 / 60));
    const int due = steps.add(2.0);
    EXPECT_EQ(due, engine::FixedSteps::maxCatchUp);
    EXPECT_NEAR(steps.droppedSeconds(), 2.0 - 3.0 / 60, 1e-6);
    steps.take(due);
    EXPECT_EQ(steps.add(1.0 / 60), 1) << "back to one step a frame, no spiral";
    EXPECT_TRUE(log.contains("fell 1950 ms behind")) << log.text();

    steps.add(2.0);
    EXPECT_EQ(log.errors().size(), 0u);
    const auto mentions = [&] {
        const std::string t = log.text();
        std::size_t n = 0;
        for (auto at = t.find("fell"); at != std::string::npos; at = t.find("fell", at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(mentions(), 1u) << "logged once";

    // A hitch early on (a scene built, a window mapped) must not hide a longer stall later.
    steps.take(steps.add(5.0));
    EXPECT_TRUE(log.contains("fell 5000 ms behind")) << log.text();
    steps.take(steps.add(0.5));
    EXPECT_EQ(mentions(), 2u) << "a shorter one is not logged again";
}

TEST(FixedSteps, StepsNotTakenWaitForTheNextFrame) {
    engine::FixedSteps steps;
    EXPECT_EQ(steps.add(3.0 / 60), 3);
    steps.take(1);  // a screenshot frame drawn early
    EXPECT_EQ(steps.add(0), 2);
}

}  // namespace
