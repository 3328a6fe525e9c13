// The cockpit gauges as the rider sees them: in both first-person views the whole instrument
// panel lies inside the camera's picture, on every frame shape of the catalogue, with the gas
// held (the camera tilts up as the bike pulls).
#include <gtest/gtest.h>

#include "../runs/run_scene_fixture.h"

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_shape.h"
#include "riding/car_controller.h"

namespace {

struct ViewCase {
    const char* model;  // one bike of each frame shape
    CameraMode mode;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.model << (c.mode == CameraMode::FRONT ? " front" : " hood");
}

class CockpitView : public RunSceneTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CockpitView, TheInstrumentPanelLiesInsideThePicture) {
    const ViewCase c = GetParam();
    loadRun("city_day", GameType::FreeRide, LaneType::Oneway, c.model);
    DataController::instance()->setCameraMode(c.mode);
    engine::InputState gas;
    gas.keys.insert("up");
    for (int i = 0; i < 120; ++i) {
        engine::Input::set(gas);
        world.frame(kFrame);
    }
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
        ASSERT_GT(v.z, cam->nearClip) << c.model << ": a corner behind the near plane";
        EXPECT_LT(std::abs(v.y / v.z), tanHalf) << c.model << " corner " << i << ": above or below the picture";
        EXPECT_LT(std::abs(v.x / v.z), tanHalf * aspect) << c.model << " corner " << i << ": beside the picture";
    }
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
