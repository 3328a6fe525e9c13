// The run's HUD and its screens keep every control on screen at 4:3, 16:9 and 21:9.
#include "run_scene_fixture.h"
#include "support/on_screen.h"

namespace {

// Loads a real run and opens its screens, then lays the same open controls out at each size in
// turn.
TEST_F(RunSceneTest, EveryRunControlStaysOnScreenAtFourThreeSixteenNineAndTwentyOneNine) {
    loadRun("village_day", GameType::FreeRide);
    run(1.0f);
    std::vector<std::string> roots;
    for (const auto& o : world.roots())
        if (o->findChild("container")) roots.push_back(o->name);
    // Without a root that has a container the size checks below would cover no opened screen and
    // still pass.
    ASSERT_FALSE(roots.empty());
    test::openEveryContainer(world, roots);
    for (const auto& [w, h] :
         {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_EQ(test::controlsOffScreen(world, w, h), std::vector<std::string>{});
    }
    // The screen size is shared state, so the last size must not reach the next test.
    engine::Screen::current() = {};
}

}  // namespace
