#include <gtest/gtest.h>

#include <cmath>

#include "bike_fixture.h"

namespace {

class CarDynamics : public BikeFixture {};

TEST_F(CarDynamics, BrakingStopsAtTheBaseSpeedExceptInASmallHitWhereItStopsAtZero) {
    struct Case {
        CarStatus status;
        float floor;
    };
    for (const Case c : {Case{CarStatus::NORMAL, 80}, Case{CarStatus::SMALL_HIT, 0}}) {
        setUpBike(2, 240);
        car.carStatus = c.status;
        car.currentSpeed = 100;
        position() = {1.45f, 0, 0};
        InputController::isBrakePressed = true;
        ride(5, 60);
        EXPECT_FLOAT_EQ(car.currentSpeed, c.floor);
        EXPECT_GE(position().z, 0) << "the bike never rolls backwards";
    }
}

TEST_F(CarDynamics, NitroQuadruplesTheGain) {
    struct Case {
        bool nitro;
        float expected;
    };
    for (const Case c : {Case{false, 30 + 2 - 0.5f}, Case{true, 30 + 8 - 0.5f}}) {
        setUpBike(2, 240);  // gear 1, acceleration 20
        car.currentGear = 1;
        car.currentSpeed = 30;
        car.baseSpeed = 20;
        hooks.nitroActive = c.nitro;
        InputController::isGasPressed = true;
        car.UpdatePlayer(0.1f, 0.1f, 1);
        EXPECT_NEAR(car.currentSpeed, c.expected, 1e-4) << "nitro " << c.nitro;
    }
}

TEST_F(CarDynamics, NitroReachesTopPlusFiftyThenGasHoldsAndDragBringsItDown) {
    setUpBike(2, 240);
    InputController::isGasPressed = true;
    hooks.nitroActive = true;
    ride(60, 60);
    EXPECT_NEAR(car.currentSpeed, 290, 0.1);

    hooks.nitroActive = false;
    const float afterNitro = car.currentSpeed;
    ride(2, 60);
    EXPECT_NEAR(car.currentSpeed, afterNitro - 10, 0.01) << "5 km/h per second of drag, no gain";
}

TEST_F(CarDynamics, OneGearGainIgnoresTheAccelerationStatistic) {
    for (const float stat : {5.0f, 50.0f}) {
        setUpBike(1, 180, stat);
        car.currentSpeed = 100;
        InputController::isGasPressed = true;
        car.UpdatePlayer(0.1f, 0.1f, 1);
        EXPECT_NEAR(car.currentSpeed, 100 + 0.1f * 100 / 3.5f - 0.5f, 1e-3) << "acceleration " << stat;
    }
}

TEST_F(CarDynamics, RoadEdgeHitsOncePerReturnAndCrashesFromFiftyUp) {
    struct Case {
        float x;
        float speed;
        int hits, crashes;
        float speedAfter;
    };
    const Case cases[] = {
        {5.6f, 45, 1, 0, 45 - 5 / 60.0f - 15},
        {-5.6f, 45, 1, 0, 45 - 5 / 60.0f - 15},
        {5.6f, 30, 1, 0, 20},  // not below the base speed
        {5.6f, 55, 0, 1, 0},
        {-5.6f, 55, 0, 1, 0},
    };
    for (const auto& c : cases) {
        FakeRideHooks local;
        local.status = GameStatus::GAMEOVER;
        setUpBike(2, 60);  // base speed 20
        car.canHitRoadSide = true;
        car.currentSpeed = c.speed;
        position() = {c.x, 0, 0};
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        EXPECT_EQ(local.edgeHits, c.hits) << c.x << " at " << c.speed;
        EXPECT_EQ(local.edgeCrashes, c.crashes);
        EXPECT_EQ(local.crashes, std::vector<CollisionType>(c.crashes, CollisionType::NONE));
        EXPECT_NEAR(car.currentSpeed, c.speedAfter, 1e-3);
        EXPECT_FLOAT_EQ(std::abs(position().x), car.availableRoadWidth);
    }
}

TEST_F(CarDynamics, ASecondEdgeHitNeedsTheBikeBackInsideFirst) {
    hooks.status = GameStatus::GAMEOVER;
    setUpBike(2, 240);
    car.currentSpeed = 40;
    car.baseSpeed = 20;
    const auto touch = [&](float x) {
        position().x = x;
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
    };
    touch(5.6f);
    touch(5.6f);
    touch(5.35f);  // inside, but not by 0.2
    touch(5.6f);
    EXPECT_EQ(hooks.edgeHits, 1);
    touch(5.2f);
    touch(5.6f);
    EXPECT_EQ(hooks.edgeHits, 2);
}

TEST_F(CarDynamics, PassingTheLoopEndMovesBikeAndTrafficBack) {
    hooks.length = 1000;
    setUpBike(2, 240);
    car.currentSpeed = 100;
    car.baseSpeed = 100;
    position() = {1.45f, 0, 1010};
    car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
    EXPECT_TRUE(hooks.trafficMoves.empty()) << "not before L + 20";

    position().z = 1019.5f;
    car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
    EXPECT_NEAR(position().z, 1019.5f + 100 * 0.5f / 60 - 1000, 1e-3);
    EXPECT_FLOAT_EQ(car.totalDistance, 1000);
    EXPECT_EQ(hooks.trafficMoves, std::vector<float>{1000});
    EXPECT_NEAR(car.getDistance(), (1000 + position().z) / 1000, 1e-6);
}

TEST_F(CarDynamics, HandlebarYawFollowsSpeed) {
    struct Case {
        float speed, yawPerSteer;
    };
    for (const Case c : {Case{30, 15}, Case{100, 7.5f}, Case{300, 5}}) {
        setUpBike(2, 400);
        car.currentSpeed = c.speed;
        car.baseSpeed = c.speed;
        InputController::steeringAngle = 0.5f;
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        EXPECT_NEAR(car.yRotationAngle, 0.5f * c.yawPerSteer, 1e-4) << c.speed;
    }
}

// The score grows per frame, so it depends on the frame rate.
TEST_F(CarDynamics, ScoreGrowsPerFrame) {
    for (const float fps : {60.0f, 30.0f}) {
        FakeRideHooks local;
        setUpBike(2, 240);
        car.currentSpeed = 100;
        car.baseSpeed = 100;
        ride(1, fps);
        EXPECT_NEAR(local.score, fps, 1e-3) << fps << " frames per second";
    }
}

TEST_F(CarDynamics, AFrameWithoutTimeLeavesEveryFieldFinite) {
    struct Case {
        int gears;
        float top, speed;
        bool gas, brake, nitro;
        CarStatus status;
    };
    const Case cases[] = {
        {2, 240, 0, false, false, false, CarStatus::NORMAL},
        {6, 210, 100, true, false, true, CarStatus::NORMAL},
        {1, 20, 0, true, false, false, CarStatus::NORMAL},  // a table with no speed range
        {0, 0, 0, true, false, false, CarStatus::NORMAL},
        {2, 240, 0, false, true, false, CarStatus::SMALL_HIT},
    };
    engine::Object* body = car.object().createChild("body");
    engine::Object* bar = car.object().createChild("bar");
    car.bodyTransform = &body->transform;
    car.steeringTransform = &bar->transform;
    for (const auto& c : cases) {
        setUpBike(c.gears, c.top);
        car.currentSpeed = c.speed;
        InputController::isGasPressed = c.gas;
        InputController::isBrakePressed = c.brake;
        InputController::steeringAngle = 0.7f;
        hooks.nitroActive = c.nitro;
        car.carStatus = c.status;
        car.frontLift();
        car.UpdatePlayer(0, 0, 0);
        car.UpdatePlayer(0, 0, 1);
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        for (const float v : {car.currentSpeed, car.acceleration, car.frontLiftAngle, car.currentRPM,
                              car.yRotationAngle, car.zRotationAngle, car.totalGasDuration, car.steeringAngle,
                              position().x, position().z, car.transform().localEulerAngles.y,
                              body->transform.localEulerAngles.x, body->transform.localPosition.x,
                              bar->transform.localEulerAngles.y})
            EXPECT_TRUE(std::isfinite(v)) << c.gears << " gears at " << c.speed;
    }
}

}  // namespace
