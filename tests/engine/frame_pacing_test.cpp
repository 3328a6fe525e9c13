// The window's frame-rate cap: the wait after a drawn frame.
#include <gtest/gtest.h>

#include "engine/core/frame_pacing.h"

TEST(FramePacing, AFrameWaitsOutTheRestOfItsTargetTime) {
    struct Case {
        double taken;
        int target;
        double wait;
    };
    const Case cases[] = {{0.004, 60, 1.0 / 60 - 0.004}, {0.010, 30, 1.0 / 30 - 0.010}, {0.020, 60, 0.0},
                          {0.001, 0, 0.0}, {0.001, -1, 0.0}};
    for (const Case& c : cases) EXPECT_NEAR(engine::frameWait(c.taken, c.target), c.wait, 1e-9) << c.taken << " " << c.target;
}
