// Ten minutes of the autopilot on every level: the program holds, and the scene does not grow.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input.h"
#include "riding/autopilot.h"
#include "riding/car_controller.h"
#include "run_scene_fixture.h"
#include "runs/run_scenes.h"

// Beside the enumeration (the global namespace), where the test's parameter printing looks.
void PrintTo(LevelType level, std::ostream* os) { *os << enumName(level); }

namespace {

std::size_t objectsIn(const engine::World& world) {
    std::size_t n = 0;
    const std::function<void(const engine::Object&)> count = [&](const engine::Object& o) {
        ++n;
        for (const auto& child : o.children()) count(*child);
    };
    for (const auto& root : world.roots()) count(*root);
    return n;
}

struct AutopilotSoak : RunSceneTest, ::testing::WithParamInterface<LevelType> {
    ~AutopilotSoak() override { engine::Input::reset(); }
};

TEST_P(AutopilotSoak, TenMinutesOnTheLevelHoldAndTheSceneStaysItsSize) {
    loadRun(runSceneName(GetParam(), WeatherType::Night), GameType::FreeRide);
    Autopilot autopilot;
    std::size_t afterTwoMinutes = 0;
    constexpr int kMinute = 3600;
    for (int frame = 1; frame <= 10 * kMinute; ++frame) {
        engine::Input::set(autopilot.next());
        world.frame(kFrame);
        if (frame == 2 * kMinute) afterTwoMinutes = objectsIn(world);
    }
    ASSERT_NE(GameController::carController, nullptr);
    EXPECT_LE(objectsIn(world), afterTwoMinutes + 16) << "the pools and screens are built by the second minute";
    EXPECT_GT(GameController::carController->getDistance() + GameController::finalDistance, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotSoak, ::testing::ValuesIn(enumValues<LevelType>()),
                         [](const auto& info) { return enumName(info.param); });

}  // namespace
