// The window's frame-rate cap: the wait after a drawn frame.
#include <gtest/gtest.h>

#include "engine/core/frame_pacing.h"

TEST(FramePacing, AFrameWaitsOutTheRestOfItsTargetTime) {
    struct Case {
        double taken;
        int target;
        int refresh;
        double wait;
    };
    const Case cases[] = {{0.004, 30, 60, 1.0 / 30 - 0.004},
                          {0.010, 50, 144, 1.0 / 50 - 0.010},
                          {0.040, 30, 60, 0.0},
                          {0.004, 60, 60, 0.0},  // the display's own pacing
                          {0.004, 30, 0, 0.0},   // a display of unknown rate: free
                          {0.001, 0, 60, 0.0},
                          {0.001, -1, 60, 0.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(engine::frameWait(c.taken, c.target, c.refresh), c.wait, 1e-9)
            << c.taken << " " << c.target << " " << c.refresh;
}
