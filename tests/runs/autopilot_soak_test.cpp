// Ten minutes of the autopilot on every level: the program holds, and the scene does not grow.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/input.h"
#include "riding/autopilot.h"
#include "riding/car_controller.h"
#include "run_scene_fixture.h"
#include "runs/run_scenes.h"

namespace {

// A struct with its own printer: Clang's lookup misses a free PrintTo for a bare enumeration.
struct Level {
    LevelType type;
    friend void PrintTo(const Level& l, std::ostream* os) { *os << enumName(l.type); }
};

std::vector<Level> allLevels() {
    // The list is built from the enumeration, so a level added there is soaked as well.
    std::vector<Level> levels;
    for (const LevelType type : enumValues<LevelType>()) levels.push_back({type});
    return levels;
}

std::size_t objectsIn(const engine::World& world) {
    std::size_t n = 0;
    // The lambda calls itself for each child, which needs a named std::function captured by
    // reference.
    const std::function<void(const engine::Object&)> count = [&](const engine::Object& o) {
        ++n;
        for (const auto& child : o.children()) count(*child);
    };
    for (const auto& root : world.roots()) count(*root);
    return n;
}

struct AutopilotSoak : RunSceneTest, ::testing::WithParamInterface<Level> {
    // The autopilot's last input is static and would otherwise reach the next test.
    ~AutopilotSoak() override { engine::Input::reset(); }
};

TEST_P(AutopilotSoak, TenMinutesOnTheLevelHoldAndTheSceneStaysItsSize) {
    loadRun(runSceneName(GetParam().type, WeatherType::Night), GameType::FreeRide);
    Autopilot autopilot;
    std::size_t afterTwoMinutes = 0;
    // Frames in a minute at sixty a second.
    constexpr int kMinute = 3600;
    for (int frame = 1; frame <= 10 * kMinute; ++frame) {
        engine::Input::set(autopilot.next());
        world.frame(kFrame);
        // The size is taken once the lazily built objects exist. An earlier baseline would count
        // them as growth.
        if (frame == 2 * kMinute) afterTwoMinutes = objectsIn(world);
    }
    ASSERT_NE(GameController::carController, nullptr);
    // The 16 spare objects allow for small swings, while a leak repeated over eight minutes would
    // exceed them.
    EXPECT_LE(objectsIn(world), afterTwoMinutes + 16) << "the pools and screens are built by the second minute";
    // The sum counts the ride whichever of the two figures holds it.
    EXPECT_GT(GameController::carController->getDistance() + GameController::finalDistance, 0.5f);
}

// Each level becomes a test of its own, named after it.
INSTANTIATE_TEST_SUITE_P(Levels, AutopilotSoak, ::testing::ValuesIn(allLevels()),
                         [](const auto& info) { return enumName(info.param.type); });

}  // namespace
