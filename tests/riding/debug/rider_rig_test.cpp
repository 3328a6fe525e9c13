// The rider test scenes: every bike of the catalogue gets its rider in preview mode, the main
// camera hangs on the last bike's hood mount, the elbows bend towards their goals, the preview
// lean follows the bike's roll, and the full-body rig drives the last bike from its fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/bike_catalogue.h"
#include "engine/ik/full_body_biped_ik.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_settings.h"
#include "engine/scene/shader_globals.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "riding/car_controller.h"
#include "riding/debug/rider_rig_scenes.h"
#include "riding/debug/rider_test_rig.h"
#include "riding/rider_controller.h"
#include "runs/run_scene_fixture.h"

namespace {

// Loads one of the registered rig scenes and looks at its bikes. The scenes are registered in the
// constructor because loading by name needs them to be known first.
struct RiderRig : RunSceneTest {
    RiderRig() { registerRiderRigScenes(); }
    void load(const char* scene) {
        world.loadSceneNow(scene);
        // One frame after loading lets the scene's components do their first update before a test
        // looks at them.
        world.frame(kFrame);
    }
    // The tests take the last element as the bike the camera and the rig are tied to, so they
    // depend on the order of this list.
    std::vector<CarController*> bikes() const { return world.findObjectsOfType<CarController>(true); }
    // Searches depth first below the root and returns the first object with the name, or null if
    // there is none. The root's own name is not compared.
    static engine::Transform* point(const engine::Object& root, std::string_view name) {
        for (const auto& c : root.children()) {
            if (c->name == name) return &c->transform;
            if (auto* t = point(*c, name)) return t;
        }
        return nullptr;
    }
};

// The number of bikes must match the catalogue, so a model added there is covered without a change
// here.
TEST_F(RiderRig, EveryBikeGetsItsRiderInPreviewModeAndTheCameraRidesTheLast) {
    load(kRiderRigScene);
    const auto all = bikes();
    ASSERT_EQ(all.size(), BikeCatalogue::current().cars.size());
    for (CarController* bike : all) {
        SCOPED_TRACE(bike->model);
        ASSERT_NE(bike->riderController, nullptr);
        EXPECT_TRUE(bike->riderController->editMode);
        EXPECT_EQ(bike->riderController->carController, bike);
    }
    // The leading colons are needed: inside a test the plain name Test means the base class of
    // GoogleTest, not the rig component.
    const ::Test* rig = world.findObjectOfType<::Test>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->currentCar, all.back()) << "the rig's fields are the last bike's";
    const engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    // The camera is a child of the last bike's mount, so it follows that bike without any code of
    // its own.
    EXPECT_EQ(main->object().parent(), all.back()->camPivot->object());
    EXPECT_EQ(engine::ShaderGlobals::current().floats["_Lights"], 1.0f);
    EXPECT_EQ(engine::ShaderGlobals::current().floats["_TrafficLights"], 0.0f);
}

// The goals carry knee names in the bike's hierarchy, but here they are the bend targets of the
// arms.
TEST_F(RiderRig, TheElbowsBendTowardsTheGoalsUnderTheHandlebar) {
    load(kRiderRigScene);
    CarController* bike = bikes().back();
    const auto* ik = bike->riderController->object().getComponent<engine::BipedIK>();
    ASSERT_NE(ik, nullptr);
    ASSERT_NE(ik->rightHand.bendTarget, nullptr);
    EXPECT_EQ(ik->rightHand.bendTarget, point(bike->object(), "rightKneeGoal"));
    EXPECT_EQ(ik->leftHand.bendTarget, point(bike->object(), "leftKneeGoal"));
    // The elbow lies on the goal's side of the line from shoulder to hand.
    const glm::vec3 shoulder = ik->rightHand.upper->position(), hand = ik->rightHand.end->position();
    const glm::vec3 axis = glm::normalize(hand - shoulder);
    // Removes the part of the offset that runs along the line from shoulder to hand. What is left
    // shows to which side a point lies, however far along the arm it is.
    const auto across = [&](glm::vec3 p) {
        const glm::vec3 d = p - shoulder;
        return d - axis * glm::dot(d, axis);
    };
    // Both directions have length one, so the product is the cosine of the angle between them.
    // Above 0.7 means the elbow points within about 45 degrees of the goal.
    EXPECT_GT(glm::dot(glm::normalize(across(ik->rightHand.lower->position())),
                       glm::normalize(across(ik->rightHand.bendTarget->position()))),
              0.7f);
}

// Two paths are told apart. The bike's roll must reach the rider as dirFactor, a tenth of the
// angle, while the steering and speed set on the rig must leave the bike untouched.
TEST_F(RiderRig, ThePreviewLeanFollowsTheBikesRollAndTheRigsFieldsNeverReachTheBike) {
    load(kRiderRigScene);
    CarController* bike = bikes().back();
    auto* rig = world.findObjectOfType<::Test>();
    rig->steeringAngle = 0.8f;
    rig->currentSpeed = 120;
    // Taken before the run, since the bike's own speed need not be zero. The check below is that
    // it did not change.
    const float speed = bike->currentSpeed;
    bike->bodyTransform->localEulerAngles.z = 20;
    // The lean approaches its value over time, so it gets three seconds to settle within 0.05 of
    // 2.
    run(3.0f);
    EXPECT_NEAR(bike->riderController->dirFactor, 2.0f, 0.05f) << "roll 20 / 10";
    // Preview mode is always on, so the copy of the rig's fields never runs.
    EXPECT_EQ(bike->steeringAngle, 0.0f);
    EXPECT_EQ(bike->currentSpeed, speed);
}

// Unlike the preview scene, this one does copy the rig's steering and speed to the last bike,
// within a single frame. The first loop checks for each bike that the body, foot and hand targets
// come from that same bike and not from a neighbour.
TEST_F(RiderRig, TheFullBodyRigPosesEveryRiderAndDrivesTheLastBike) {
    load(kRiderRigFullBodyScene);
    const auto all = bikes();
    for (CarController* bike : all) {
        SCOPED_TRACE(bike->model);
        ASSERT_NE(bike->riderController, nullptr);
        auto* ik = bike->riderController->object().getComponent<engine::FullBodyBipedIK>();
        ASSERT_NE(ik, nullptr);
        EXPECT_EQ(ik->body.target, point(bike->object(), "pelvisPos"));
        EXPECT_FLOAT_EQ(ik->body.positionWeight, 0.5f);
        EXPECT_EQ(ik->rightFoot.target, point(bike->object(), "rightFootIK"));
        EXPECT_EQ(bike->riderController->leftHand, point(bike->object(), "leftHandIK"));
        // Compares the solved hand with its target, which shows that the solver ran and that the
        // grip is within the arm's reach.
        EXPECT_NEAR(glm::distance(ik->rightHand.end->position(), ik->rightHand.target->position()), 0, 0.05f)
            << "the hand on the grip";
    }
    auto* rig = world.findObjectOfType<Test1>();
    ASSERT_NE(rig, nullptr);
    rig->steeringAngle = 0.4f;
    rig->currentSpeed = 90;
    world.frame(kFrame);
    EXPECT_EQ(all.back()->steeringAngle, 0.4f);
    EXPECT_EQ(all.back()->currentSpeed, 90.0f);
    // This needs at least two bikes in the scene, since with one the first would also be the last.
    EXPECT_EQ(all.front()->steeringAngle, 0.0f) << "only the last bike";
}

// The row of posed riders from the overview camera. LANESPLIT_PICTURES keeps the picture.
TEST_F(RiderRig, APictureOfThePosedRow) {
    load(kRiderRigScene);
    auto* overview = world.find("RigOverview")->getComponent<engine::Camera>();
    // Render settings are global, so whatever an earlier scene set is replaced by the defaults
    // before drawing.
    engine::RenderSettings::current() = {};
    engine::OffscreenSurface surface(1280, 720);
    engine::SceneRenderer renderer;
    renderer.draw(surface.renderer(), 1280, 720, world, 0.0f, overview);
    // SDL may queue drawing commands. The flush carries them out before the surface is saved.
    SDL_RenderFlush(surface.renderer());
    // Without the variable nothing is written to disk, and the triangle count below is the whole
    // check.
    if (const char* keep = std::getenv("LANESPLIT_PICTURES")) {
        EXPECT_TRUE(surface.savePng(std::filesystem::path(keep) / "rider_rig_row.png"));
    }
    EXPECT_GT(renderer.lastTriangleCount(), 1000u) << "bikes and riders drawn";
}

}  // namespace
