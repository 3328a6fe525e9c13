// The cockpit rig and the driver's arms on the player's bike of a run scene.
#include <gtest/gtest.h>

#include "../runs/run_scene_fixture.h"

#include <glm/gtc/quaternion.hpp>

#include "riding/car_controller.h"
#include "riding/cockpit_controller.h"
#include "riding/input_controller.h"

namespace {

using CockpitRig = RunSceneTest;

TEST_F(CockpitRig, HangsOnTheBikeTurnsItsWheelAndMovesItsNeedles) {
    loadRun("village_day", GameType::FreeRide);
    run(0.1f);
    // The rig stays inactive until its wheel, needles and curves are set. The world frame after
    // activation is what hangs it on the bike, at the bike's own origin.
    engine::Object* rig = world.createObject("cockpit", nullptr, false);
    auto& cockpit = rig->addComponent<CockpitController>();
    engine::Object* wheel = rig->createChild("wheel");
    cockpit.wheelTransform = &wheel->transform;
    cockpit.pinForSpeed = &rig->createChild("speed")->transform;
    cockpit.pinForRPM = &rig->createChild("rpm")->transform;
    // Between two keys the reading is proportional: 150 of 300 gives 135 of 270 degrees, and 4000
    // of 8000 gives 100 of 200.
    cockpit.curveForSpeed.keys = {{0, 0}, {300, 270}};
    cockpit.curveForRPM.keys = {{0, 0}, {8000, 200}};
    rig->setActive(true);
    world.frame(kFrame);
    CarController* bike = GameController::carController;
    ASSERT_EQ(rig->parent(), &bike->object());
    EXPECT_EQ(rig->transform.localPosition, glm::vec3(0.0f));

    InputController::steeringAngle = 1.0f;
    bike->currentSpeed = 150;
    bike->currentRPM = 4000;
    // Only the cockpit is updated, so no bike frame can change the speed and RPM set above. The
    // repeats give the eased parts time to arrive.
    for (int i = 0; i < 60; ++i) cockpit.update();
    InputController::steeringAngle = 0;
    // Full steering turns the wheel to (338°, 180°, 30°).
    engine::Object* probe = world.createObject("probe");
    probe->transform.setEulerAngles({338.0f, 180.0f, 30.0f});
    // A quaternion and its negative are the same rotation, hence the absolute value; one rotation
    // also has several sets of Euler angles, so comparing those could fail wrongly.
    EXPECT_GT(std::abs(glm::dot(wheel->transform.rotation(), probe->transform.rotation())), 0.9999f);
    EXPECT_NEAR(cockpit.pinForSpeed->eulerAngles().z, 135.0f, 0.5f);
    EXPECT_NEAR(cockpit.pinForRPM->eulerAngles().z, 100.0f, 0.5f);
}

TEST_F(CockpitRig, TheDriversArmsGoToTheLocators) {
    engine::Object* left = world.createObject("locator_left");
    left->transform.localPosition = {-0.4f, 1.0f, 0.6f};
    // One locator stands at the top level and the other under a parent, so both kinds of place
    // must be found. The cab stays at the origin, which makes the child's local position its world
    // position too.
    engine::Object* cab = world.createObject("cab");
    cab->createChild("locator_right")->transform.localPosition = {0.4f, 1.0f, 0.6f};
    engine::Object* driver = world.createObject("driver", nullptr, false);
    auto& d = driver->addComponent<DriverController>();
    d.leftArmTransform = &driver->createChild("leftArm")->transform;
    d.rightArmTransform = &driver->createChild("rightArm")->transform;
    driver->setActive(true);
    world.frame(kFrame);
    EXPECT_EQ(d.leftArmTransform->position(), glm::vec3(-0.4f, 1.0f, 0.6f));
    EXPECT_EQ(d.rightArmTransform->position(), glm::vec3(0.4f, 1.0f, 0.6f));
}

}  // namespace
