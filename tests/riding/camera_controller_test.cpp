// The race camera following a real bike from its template.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/camera.h"
#include "look_fixture.h"
#include "riding/camera_controller.h"
#include "runs/game_controller.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class RaceCamera : public LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        bike = CarController::InstantiatePlayer(starter().model);
        ASSERT_NE(bike, nullptr);
        GameController::carController = bike;
    }
    // The pointer is static and outlives the test, so it is cleared for the tests that follow.
    void TearDown() override { GameController::carController = nullptr; }

    // The object is created inactive and switched on only once both components are on it. The mode
    // goes into the player's data before the camera exists. start() is called by hand because no
    // world frame runs here, so a test may call step() on the result at once.
    CameraController& makeCamera(CameraMode mode) {
        player->setCameraMode(mode);
        engine::Object* o = world.createObject("camera", nullptr, false);
        o->transform.localPosition = {0, 3, -5};
        o->addComponent<engine::Camera>();
        auto& c = o->addComponent<CameraController>();
        o->setActive(true);
        c.start();
        return c;
    }
    // Steps the camera alone (the bike stands, or moves by the test).
    void follow(CameraController& c, float seconds) {
        // Rounding keeps the step count whole: 3 s gives 180 steps even if the float division
        // lands just under it.
        for (long i = 0; i < std::lround(seconds / kDt); ++i) c.step(kDt, 1.0f);
    }
    float pitch(const CameraController& c) const { return c.transform().localEulerAngles.x; }

    CarController* bike = nullptr;
};

TEST_F(RaceCamera, TopPitchFallsWithSpeedFromTwentyToTen) {
    // The pitch drops one degree per 100 of speed and stops at 10: 500 gives 20 - 5 = 15, and 2000
    // gives the same 10 as 1000.
    const std::pair<float, float> cases[] = {{0.0f, 20.0f}, {500.0f, 15.0f}, {1000.0f, 10.0f}, {2000.0f, 10.0f}};
    for (auto [speed, degrees] : cases) {
        SCOPED_TRACE(speed);
        CameraController& cam = makeCamera(CameraMode::TOP);
        bike->currentSpeed = speed;
        // The pitch is eased, so the camera gets three seconds to settle before it is compared.
        follow(cam, 3.0f);
        EXPECT_NEAR(pitch(cam), degrees, 0.3f);
        cam.object().destroy();
        world.frame(kDt);
    }
}

TEST_F(RaceCamera, NitroInHoodWidensTheViewAndShakesAThirdOfTop) {
    CameraController& hood = makeCamera(CameraMode::HOOD);
    const float fov = hood.currentCameraSettings.fov;
    bike->currentSpeed = 200;
    GameController::isNitroActive = true;
    // One step must widen the view by less than one degree, which shows that the change is eased;
    // four more seconds bring it to the full five degrees.
    hood.step(kDt, 1.0f);
    EXPECT_GT(hood.cam->fieldOfView, fov);
    EXPECT_LT(hood.cam->fieldOfView, fov + 1.0f);
    follow(hood, 4.0f);
    EXPECT_NEAR(hood.cam->fieldOfView, fov + 5.0f, 0.05f);
    const float hoodShake = hood.shakeIntensity;
    EXPECT_EQ(hood.object().parent(), bike->object().find("pivotOrbit/body/camPivot"));

    CameraController& top = makeCamera(CameraMode::TOP);
    top.step(kDt, 1.0f);
    // Nitro is still on from above, so both cameras shake for the same reason and only the mode
    // differs.
    EXPECT_NEAR(hoodShake * 3.0f, top.shakeIntensity, 1e-5f);
}

TEST_F(RaceCamera, BrakeLookNeverAboveHalf) {
    CameraController& cam = makeCamera(CameraMode::BACK);
    InputController::isBrakePressed = true;
    follow(cam, 10.0f);
    EXPECT_LE(cam.acceleration, 0.5f);
    EXPECT_GT(cam.acceleration, 0.45f);
}

// The camera's speed is distance over time: 0.5 units in 1/60 s is 30 per second. A frame of zero
// length has no such quotient, so the last value has to stay, neither infinite nor NaN.
TEST_F(RaceCamera, SpeedKeptWhenTheFrameHasNoTime) {
    CameraController& cam = makeCamera(CameraMode::TOP);
    cam.step(kDt, 1.0f);
    bike->transform().localPosition.z += 0.5f;
    cam.step(kDt, 1.0f);
    EXPECT_NEAR(cam.cameraSpeed, 30.0f, 0.01f);
    cam.step(0.0f, 0.0f);  // paused
    EXPECT_TRUE(std::isfinite(cam.cameraSpeed));
    EXPECT_NEAR(cam.cameraSpeed, 30.0f, 0.01f);
}

TEST_F(RaceCamera, CrashInFrontViewGlidesOnAndStops) {
    CameraController& cam = makeCamera(CameraMode::FRONT);
    ASSERT_NE(cam.object().parent(), nullptr);
    const float unitsPerSecond = 30.0f;
    // Moving the bike by hand for half a second gives the camera a steady speed of 30 to carry
    // into the crash.
    for (int i = 0; i < 30; ++i) {
        bike->transform().localPosition.z += unitsPerSecond * kDt;
        cam.step(kDt, 1.0f);
    }
    bike->carStatus = CarStatus::CRASHED;
    cam.step(kDt, 1.0f);
    // The crash must detach the camera from the bike, otherwise it could not glide on by itself.
    EXPECT_EQ(cam.object().parent(), nullptr);
    const float startZ = cam.transform().position().z;
    follow(cam, unitsPerSecond / 30.0f + 0.1f);  // the glide lasts speed / 30 seconds
    const float stopZ = cam.transform().position().z;
    // Speed falling evenly to zero covers half of speed times duration: 30 * 1 s / 2 = 15 units,
    // which is 30 * 30 / 60.
    EXPECT_NEAR(stopZ - startZ, unitsPerSecond * unitsPerSecond / 60.0f, 1.0f);
    follow(cam, 1.0f);
    EXPECT_NEAR(cam.transform().position().z, stopZ, 0.05f);
    EXPECT_FLOAT_EQ(cam.cameraSpeed, 0.0f);

    bike->carStatus = CarStatus::NORMAL;
    cam.resetCamera();
    EXPECT_NE(cam.object().parent(), nullptr);
}

// The offset starts near its full value and reaches 0 within about three seconds. A second
// countdown in the same run must leave it at 0; gameRestarted makes the fly-in available again.
TEST_F(RaceCamera, FlyInOncePerRunNotAfterPauseNotOnline) {
    CameraController& cam = makeCamera(CameraMode::TOP);
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) world.frame(kDt);
    };
    cam.screenTimerBegan();
    run(0.1f);
    EXPECT_GT(cam.animationZOffset, 9.0f);
    run(3.1f);
    EXPECT_FLOAT_EQ(cam.animationZOffset, 0.0f);

    cam.screenTimerBegan();  // the countdown after a pause
    run(0.1f);
    EXPECT_FLOAT_EQ(cam.animationZOffset, 0.0f);

    GameController::gameRestarted.raise();
    cam.screenTimerBegan();
    run(0.1f);
    EXPECT_GT(cam.animationZOffset, 9.0f);

    GameController::gameRestarted.raise();
    // The fly-in before this was cut short with the offset above 9, so it is zeroed by hand; the
    // last check then shows only what the online start does.
    cam.animationZOffset = 0;
    ApplicationController::setCurrentGameType(GameType::Multiplayer);
    cam.screenTimerBegan();
    run(0.1f);
    EXPECT_FALSE(cam.cameraAnimated);
    EXPECT_FLOAT_EQ(cam.animationZOffset, 0.0f);
}

struct HitCase {
    float speed, intensity, duration;
};

// Both expected strengths equal speed / 160, so 80 gives 0.5 and 16 gives 0.1. The duration
// shrinks less: a fifth of the speed still shakes for half the time.
TEST_F(RaceCamera, HitShakeStrengthAndLengthFollowTheSpeed) {
    const HitCase cases[] = {{80.0f, 0.5f, 0.4f}, {16.0f, 0.1f, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        CameraController& cam = makeCamera(CameraMode::TOP);
        cam.carController = nullptr;  // only the hit shake moves shakePosition
        cam.shakeCamera(c.speed);
        float biggest = 0, elapsed = 0;
        // shakePosition is still zero before the first frame, so the test on elapsed lets the loop
        // begin. After that, a return to exactly zero marks the end of the shake.
        while (cam.shakePosition != glm::vec3(0.0f) || elapsed == 0.0f) {
            world.frame(kDt);
            elapsed += kDt;
            biggest = std::max({biggest, std::abs(cam.shakePosition.x), std::abs(cam.shakePosition.y)});
            ASSERT_LT(elapsed, 2.0f);
        }
        EXPECT_LE(biggest, 0.2f * c.intensity + 1e-5f);
        // The lower bound keeps a shake that hardly moves from passing: at 80 the largest offset
        // must lie between 0.05 and 0.1.
        EXPECT_GT(biggest, 0.1f * c.intensity);
        EXPECT_NEAR(elapsed, c.duration, 2.5f * kDt);
        cam.object().destroy();
        world.frame(kDt);
    }
}

TEST_F(RaceCamera, LowQualityShortensTheViewAndPutsTheSkyBehind) {
    // The camera is handed no reference to this object, so its name and its presence in the world
    // are all that link the two.
    engine::Object* sky = world.createObject("SkySphere");
    DataController::setQualityLevel(0);
    CameraController& cam = makeCamera(CameraMode::TOP);
    EXPECT_FLOAT_EQ(cam.cam->farClip, 201.0f);
    cam.step(kDt, 1.0f);
    EXPECT_NEAR(sky->transform.position().z, cam.transform().position().z - 47.0f, 1e-3f);
    cam.qualityChanged(2);
    EXPECT_FLOAT_EQ(cam.cam->farClip, 400.0f);
}

}  // namespace
