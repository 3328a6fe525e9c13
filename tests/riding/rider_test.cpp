// The rider on a bike from the shipped templates: lean, fold, suit, grip and blinking.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/content.h"
#include "engine/scene/mesh_shape.h"
#include "look_fixture.h"
#include "riding/rider_controller.h"

namespace {

// The test drives speed, steering and front lift on the car by hand and steps the rider itself.
// The lean and fold factors come from the catalogue entry, so the expected positions follow the
// shipped data instead of fixed numbers.
struct Rider : LookFixture {
    CarController* car = nullptr;
    RiderController* rider = nullptr;
    float lean = 0, fold = 0;

    void SetUp() override {
        LookFixture::SetUp();
        car = CarController::InstantiatePlayer(starter().model);
        ASSERT_NE(car, nullptr);
        car->setEnabled(false);  // the test sets speed and steering
        rider = car->riderController;
        ASSERT_NE(rider, nullptr);
        world.frame(0.0f);  // the rider's first-frame set-up
        lean = starter().xRotationFactor;
        fold = starter().riderFoldFactor;
    }
    // Steps the rider directly in 1/60 second slices, without running the rest of the world.
    void ride(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) rider->step(1 / 60.0f);
    }
    // Measured from the pivot, so the pelvis's resting place drops out and only the sideways shift
    // remains.
    float pelvisShift() const { return rider->riderPelvis->localPosition.x - rider->pelvisPivot->localPosition.x; }
};

TEST_F(Rider, LeanFollowsTheSteeringWithinItsLimits) {
    car->currentSpeed = 120;
    struct Case {
        float steering, lean;
    };
    // The rider is not reset between cases, so the second one swings all the way from full right
    // steering to full left, or the reverse, which is where an overshoot would show.
    for (const Case c : {Case{1.0f, 1.0f}, Case{-1.0f, -1.0f}, Case{0.3f, 0.3f}, Case{0.0f, 0.0f}}) {
        car->steeringAngle = c.steering;
        float most = 0;
        for (int i = 0; i < 120; ++i) {
            rider->step(1 / 60.0f);
            // The peak is taken over all 120 steps, because an overshoot that settles again would
            // be missed by looking at the end value alone.
            most = std::max(most, std::abs(rider->dirFactor));
        }
        EXPECT_NEAR(rider->dirFactor, c.lean, 1e-3f) << c.steering;
        EXPECT_LE(most, 1.0f);  // never leans past full steering
        // The pelvis and spine move opposite ways, the spine pivot twice as far: at steering 0.3
        // the shifts are 0.0015 and -0.003 times the lean factor.
        EXPECT_NEAR(pelvisShift(), lean * c.lean * 0.005f, 1e-4f);
        EXPECT_NEAR(rider->spinePivot->localPosition.x, lean * c.lean * -0.01f, 1e-3f);
    }
}

TEST_F(Rider, FoldsWithSpeedAndStraightensAsTheFrontWheelRises) {
    // The resting position and direction are read before any riding, as the later expectations are
    // all offsets from them.
    const glm::vec3 base = rider->spineBasePos;
    const glm::vec3 forward = rider->spinePivot->forward();
    car->currentSpeed = 300;  // fold scale 1 from 150 up
    ride(2.0f);
    EXPECT_NEAR(rider->spinePivot->localPosition.z, base.z + forward.z * fold * 0.6f, 1e-3f);
    EXPECT_NEAR(rider->spinePivot->localPosition.y, base.y + forward.y * fold * 0.6f, 1e-3f);
    // A lift of a third of a second is enough to cancel the whole fold even at full speed, so the
    // spine returns to its base.
    car->frontLiftDuration = 1 / 3.0f;
    ride(2.0f);
    EXPECT_NEAR(rider->spinePivot->localPosition.z, base.z, 1e-3f);
    EXPECT_NEAR(rider->spinePivot->localPosition.y, base.y, 1e-3f);
    car->frontLiftDuration = 0;
    // 75 / 150 gives a fold scale of 0.5, and 0.5 * 0.6 is the 0.3 expected below.
    car->currentSpeed = 75;  // half the fold
    ride(2.0f);
    EXPECT_NEAR(rider->spinePivot->localPosition.z, base.z + forward.z * fold * 0.3f, 1e-3f);
}

TEST_F(Rider, AFrameOfNoTimeChangesNothingAndStaysFinite) {
    car->currentSpeed = 200;
    car->steeringAngle = 1;
    ride(0.5f);
    const float d = rider->dirFactor;
    const glm::vec3 spine = rider->spinePivot->localPosition;
    // A step that divided by its frame time would leave an infinite or NaN lean here, and one that
    // moved by a fixed amount would shift the spine.
    for (int i = 0; i < 3; ++i) rider->step(0.0f);
    EXPECT_TRUE(std::isfinite(rider->dirFactor));
    EXPECT_FLOAT_EQ(rider->dirFactor, d);
    EXPECT_EQ(rider->spinePivot->localPosition, spine);
}

TEST_F(Rider, WearsTheSuitAndHelmetOfTheBike) {
    const BikeTemplates t = BikeTemplates::load();
    const SuitTemplate& suit = t.suits.at(static_cast<std::size_t>(starter().suitIndex));
    EXPECT_EQ(glm::vec3(rider->bodyMaterial->getComponent<engine::MeshShape>()->color), glm::vec3(suit.body));
    EXPECT_EQ(glm::vec3(rider->helmetMaterial->getComponent<engine::MeshShape>()->color), glm::vec3(suit.helmet));
    // Every part of the suit shares the look.
    EXPECT_EQ(glm::vec3(rider->object().find("pelvis/hips")->getComponent<engine::MeshShape>()->color),
              glm::vec3(suit.body));
}

TEST_F(Rider, ACatalogueSuitWithoutATextureStopsTheStart) {
    const BikeTemplates t = BikeTemplates::load();
    try {
        // With n suits the valid indices are 0 to n - 1, so n is the first bad one. The other two
        // lists are empty, which leaves the suit as the only thing to reject.
        t.checkCovers({}, {}, {static_cast<int>(t.suits.size())});
        FAIL() << "accepted a suit index with no suit";
    } catch (const engine::data::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("suits"), std::string::npos);
    }
}

TEST_F(Rider, GripsTheBarsWithThumbsAndCurledFingers) {
    engine::Object* thumb = rider->object().find("pelvis/spine/leftUpperArm/leftForearm/leftHand/Biped_LeftHandThumb1");
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->transform.localEulerAngles, glm::vec3(37, 50, 45));
    engine::Object* finger =
        rider->object().find("pelvis/spine/rightUpperArm/rightForearm/rightHand/Biped_RightHandFinger2");
    ASSERT_NE(finger, nullptr);
    EXPECT_FLOAT_EQ(finger->transform.localEulerAngles.z, -75.0f);
    // Joint angles are relative to the parent, so this bend comes on top of the -75 of the joint
    // before it.
    EXPECT_FLOAT_EQ(finger->children().front()->transform.localEulerAngles.z, -70.0f);
}

TEST_F(Rider, BlinkingInTheCockpitNeverShowsTheHead) {
    rider->HideRider(true);
    for (int blink = 0; blink < 4; ++blink) {
        rider->ToggleRenderers();
        for (engine::Object* part : rider->renderers)
            if (RiderController::isHeadPart(part->name)) {
                // Only head parts are checked, since the rest of the body may blink in the cockpit
                // view.
                EXPECT_FALSE(part->activeSelf()) << part->name;
            }
    }
    rider->HideRider(false);
    rider->ToggleRenderers();
    // The first toggle after the rider is brought back hides the body and the head alike.
    for (engine::Object* part : rider->renderers) EXPECT_FALSE(part->activeSelf()) << part->name;
}

}  // namespace
