// The cockpit gauges as the rider sees them: in both first-person views the whole instrument
// panel lies inside the camera's picture, on every frame shape of the catalogue, with the gas
// held (the camera tilts up as the bike pulls).
#include <gtest/gtest.h>

#include "../runs/run_scene_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_shape.h"
#include "riding/car_controller.h"
#include "runs/level_controller.h"

namespace {

struct ViewCase {
    const char* model;  // one bike of each frame shape
    CameraMode mode;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.model << (c.mode == CameraMode::FRONT ? " front" : " hood");
}

class CockpitView : public RunSceneTest, public ::testing::WithParamInterface<ViewCase> {};

// Every corner of the bike's instrument panel lies in the main camera's picture.
void expectPanelInPicture(const std::string& what) {
    ASSERT_NE(GameController::carController, nullptr);
    engine::Object* panel =
        GameController::carController->object().find("pivotOrbit/body/handlebar/dashboard/gauges/panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy()) << "the gauges show in the first-person views";
    const auto* shape = panel->getComponent<engine::MeshShape>();
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::mat4 toView = glm::inverse(cam->transform().localToWorld());
    const float tanHalf = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    const float aspect = 16.0f / 9.0f;
    const glm::mat4 box = shape->transform().localToWorld();
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            shape->offset + 0.5f * shape->size * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 v(toView * box * glm::vec4(corner, 1.0f));  // camera looks along +z
        ASSERT_GT(v.z, cam->nearClip) << what << ": a corner behind the near plane";
        EXPECT_LT(std::abs(v.y / v.z), tanHalf) << what << " corner " << i << ": above or below the picture";
        EXPECT_LT(std::abs(v.x / v.z), tanHalf * aspect) << what << " corner " << i << ": beside the picture";
    }
}

void holdGas(engine::World& world, int frames) {
    engine::InputState gas;
    gas.keys.insert("up");
    for (int i = 0; i < frames; ++i) {
        engine::Input::set(gas);
        world.frame(RunSceneTest::kFrame);
    }
}

TEST_P(CockpitView, TheInstrumentPanelLiesInsideThePicture) {
    const ViewCase c = GetParam();
    loadRun("city_day", GameType::FreeRide, LaneType::Oneway, c.model);
    DataController::instance()->setCameraMode(c.mode);
    holdGas(world, 120);
    expectPanelInPicture(c.model);
}

INSTANTIATE_TEST_SUITE_P(
    FirstPerson, CockpitView,
    ::testing::Values(ViewCase{"Wasp125", CameraMode::FRONT}, ViewCase{"Kestrel400", CameraMode::FRONT},
                      ViewCase{"Ironmule1000", CameraMode::FRONT}, ViewCase{"Wasp125", CameraMode::HOOD},
                      ViewCase{"Kestrel400", CameraMode::HOOD}, ViewCase{"Ironmule1000", CameraMode::HOOD}),
    [](const auto& info) {
        return std::string(info.param.model) + (info.param.mode == CameraMode::FRONT ? "Front" : "Hood");
    });

}  // namespace

namespace {

// The road's height profile swells and dips along each level; the rider's view rides on it, so
// the gauges must stay in the picture where the profile is highest and lowest.
class CockpitOnTheRoadProfile : public RunSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CockpitOnTheRoadProfile, TheGaugesStayInViewWhereTheRoadIsHighestAndLowest) {
    const std::string scene = GetParam();
    loadRun(scene, GameType::FreeRide, LaneType::Oneway, "Kestrel400");
    DataController::instance()->setCameraMode(CameraMode::FRONT);
    const LevelController* level = LevelController::instance();
    ASSERT_NE(level, nullptr);
    ASSERT_GT(level->levelLength, 0.0f);
    const auto& keys = level->roadCurve.keys;
    ASSERT_FALSE(keys.empty());
    const auto [low, high] =
        std::minmax_element(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto* key : {&*high, &*low}) {
        GameController::carController->transform().localPosition.z = key->first * level->levelLength;
        holdGas(world, 2);  // on the key itself: the camera reads the profile at the bike's z
        expectPanelInPicture(scene + " at road height " + std::to_string(key->second));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CockpitOnTheRoadProfile,
                         ::testing::Values("village_day", "desert_evening", "winter_night", "winter2_day",
                                           "city2_night", "desert2_day"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
