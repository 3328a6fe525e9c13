/*
 * Checks the bike's riding physics against values worked out by hand: speed, gears, drag,
 * steering, road edges, the level loop and the score. Most tests call setUpBike with a gear count
 * and a top speed and then overwrite fields of the car. They either call UpdatePlayer once to
 * measure one frame's change, or ride for some seconds to reach a limit. Controls and nitro go in
 * through static fields of InputController and GameController, so a value set in one round of a
 * loop matters to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bike_fixture.h"
#include "riding/ai_controller.h"
#include "riding/traffic_controller.h"
#include "runs/level_controller.h"

namespace {

class CarDynamics : public BikeFixture {};

TEST_F(CarDynamics, BrakingStopsAtTheBaseSpeedExceptInASmallHitWhereItStopsAtZero) {
    struct Case {
        CarStatus status;
        float floor;
    };
    // The floor of 80 is the base speed setUpBike(2, 240) leaves, a third of the top speed. In
    // SMALL_HIT that floor does not apply and the brake goes on to 0.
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
    // Start speed plus gain minus drag over 0.1 s: 20 * 0.1 = 2 without nitro, four times that
    // with it, and 5 * 0.1 = 0.5 lost to drag.
    for (const Case c : {Case{false, 30 + 2 - 0.5f}, Case{true, 30 + 8 - 0.5f}}) {
        setUpBike(2, 240);  // gear 1, acceleration 20
        car.currentGear = 1;
        car.currentSpeed = 30;
        car.baseSpeed = 20;
        GameController::isNitroActive = c.nitro;
        InputController::isGasPressed = true;
        car.UpdatePlayer(0.1f, 0.1f, 1);
        EXPECT_NEAR(car.currentSpeed, c.expected, 1e-4) << "nitro " << c.nitro;
    }
}

// Nitro lifts the limit from 240 to 290. Once it ends the speed is above the normal top, where gas
// adds nothing, so two seconds of drag take off 10.
TEST_F(CarDynamics, NitroReachesTopPlusFiftyThenGasHoldsAndDragBringsItDown) {
    setUpBike(2, 240);
    InputController::isGasPressed = true;
    GameController::isNitroActive = true;
    ride(60, 60);
    EXPECT_NEAR(car.currentSpeed, 290, 0.1);

    GameController::isNitroActive = false;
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
        // The gain is 10 / 3.5, about 2.857, and drag takes 0.5, so both statistics must end at
        // about 102.357.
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
    // An edge hit costs 15 on top of one frame of drag: 45 becomes about 29.9. From 30 the same
    // loss would give about 14.9, so the base speed of 20 holds instead. At 55 the bike crashes
    // and stops.
    const Case cases[] = {
        {5.6f, 45, 1, 0, 45 - 5 / 60.0f - 15},
        {-5.6f, 45, 1, 0, 45 - 5 / 60.0f - 15},
        {5.6f, 30, 1, 0, 20},  // not below the base speed
        {5.6f, 55, 0, 1, 0},
        {-5.6f, 55, 0, 1, 0},
    };
    // The run controller takes the crash: its count and the bike's state show it.
    world.createObject("run")->addComponent<GameController>();
    for (const auto& c : cases) {
        // The expected crash count is for one round, not a running total, so the counter has to
        // start from zero each time.
        RideState local;
        GameController::carController = &car;
        GameController::setGameStatus(GameStatus::GAMEOVER);
        setUpBike(2, 60);  // base speed 20
        car.carStatus = CarStatus::NORMAL;
        car.canHitRoadSide = true;
        car.currentSpeed = c.speed;
        position() = {c.x, 0, 0};
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        EXPECT_EQ(GameController::crashCount, c.crashes) << c.x << " at " << c.speed;
        EXPECT_EQ(car.carStatus == CarStatus::CRASHED, c.crashes == 1);
        EXPECT_FALSE(car.canHitRoadSide) << "the hit counts once";
        EXPECT_NEAR(car.currentSpeed, c.speedAfter, 1e-3);
        // Hit or crash, the bike is put back exactly on the edge, on the side it came from.
        EXPECT_FLOAT_EQ(std::abs(position().x), car.availableRoadWidth);
    }
}

TEST_F(CarDynamics, ASecondEdgeHitNeedsTheBikeBackInsideFirst) {
    GameController::setGameStatus(GameStatus::GAMEOVER);
    setUpBike(2, 240);
    car.currentSpeed = 40;
    car.baseSpeed = 20;
    int hits = 0;
    const auto touch = [&](float x) {
        position().x = x;
        const bool armed = car.canHitRoadSide;
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        // A hit shows as canHitRoadSide falling from true to false within one frame; a touch while
        // it is already false adds nothing.
        hits += armed && !car.canHitRoadSide;
    };
    touch(5.6f);
    touch(5.6f);
    touch(5.35f);  // inside, but not by 0.2
    touch(5.6f);
    EXPECT_EQ(hits, 1);
    // At 5.2 the bike is far enough inside to arm the flag again, so the next touch counts. The
    // speed goes 40, 25, and then 20 rather than 10.
    touch(5.2f);
    touch(5.6f);
    EXPECT_EQ(hits, 2);
    EXPECT_NEAR(car.currentSpeed, 20, 1e-3) << "two hits of 15 km/h from 40, not below the base speed";
}

// The jump back happens at level length + 20, here 1020. From 1010 one frame does not get there,
// so the van must stay where it is.
TEST_F(CarDynamics, PassingTheLoopEndMovesBikeAndTrafficBack) {
    world.createObject("level")->addComponent<LevelController>().levelLength = 1000;
    auto& traffic = world.createObject("traffic")->addComponent<TrafficController>();
    auto& van = world.createObject("van")->addComponent<AIController>();
    van.transform().localPosition = {4.5f, 0, 1060};
    traffic.activeAI.push_back(&van);
    setUpBike(2, 240);
    car.currentSpeed = 100;
    car.baseSpeed = 100;
    position() = {1.45f, 0, 1010};
    car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
    EXPECT_FLOAT_EQ(van.transform().localPosition.z, 1060) << "not before L + 20";

    position().z = 1019.5f;
    car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
    // One frame at speed 100 moves the bike 100 * 0.5 / 60, about 0.83, to 1020.33; less the level
    // length that is 20.33. The 1000 taken off goes into totalDistance, so getDistance() keeps
    // rising across the jump.
    EXPECT_NEAR(position().z, 1019.5f + 100 * 0.5f / 60 - 1000, 1e-3);
    EXPECT_FLOAT_EQ(car.totalDistance, 1000);
    EXPECT_FLOAT_EQ(van.transform().localPosition.z, 60) << "the traffic keeps its place around the bike";
    EXPECT_FLOAT_EQ(van.totalDistance, 1000);
    EXPECT_NEAR(car.getDistance(), (1000 + position().z) / 1000, 1e-6);
}

TEST_F(CarDynamics, HandlebarYawFollowsSpeed) {
    struct Case {
        float speed, yawPerSteer;
    };
    // Half steering halves each factor, so the expected yaw is 7.5, 3.75 and 2.5 degrees: the
    // faster the bike, the less the bar turns.
    for (const Case c : {Case{30, 15}, Case{100, 7.5f}, Case{300, 5}}) {
        setUpBike(2, 400);
        car.currentSpeed = c.speed;
        // With the base speed equal to the current speed, the bike starts right on its lower
        // limit.
        car.baseSpeed = c.speed;
        InputController::steeringAngle = 0.5f;
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        EXPECT_NEAR(car.yRotationAngle, 0.5f * c.yawPerSteer, 1e-4) << c.speed;
    }
}

TEST_F(CarDynamics, ALiftedFrontCutsTheSteeringByUpToThreeQuarters) {
    struct Case {
        bool lifted;
        float duration, steer;
    };
    // The steering is scaled by 1 - 0.75 * lift time: 0.8 * 0.25 = 0.2 at full time and 0.8 *
    // 0.625 = 0.5 at half.
    for (const Case c : {Case{false, 0, 0.8f}, Case{true, 1, 0.2f}, Case{true, 0.5f, 0.5f}}) {
        setUpBike(2, 240);
        car.frontLifting = car.frontLiftDowning = false;
        car.frontLifted = c.lifted;
        car.frontLiftDuration = c.duration;
        InputController::steeringAngle = 0.8f;
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        EXPECT_NEAR(car.steeringAngle, c.steer, 1e-5) << "lift time " << c.duration;
    }
}

TEST_F(CarDynamics, HardBrakeStopsTheBikeOnRealTimeWhilePaused) {
    setUpBike(2, 240);
    car.currentSpeed = 200;
    InputController::isHardBrake = true;
    // Game time and time scale are zero and only the second argument, real time, advances: 600
    // frames make 10 s. Braking on game time would leave the speed at 200.
    for (int i = 0; i < 600; ++i) car.UpdatePlayer(0, 1 / 60.0f, 0);
    EXPECT_LT(car.currentSpeed, 0.1f);
}

// The score grows per frame, so it depends on the frame rate.
TEST_F(CarDynamics, ScoreGrowsPerFrame) {
    for (const float fps : {60.0f, 30.0f}) {
        RideState local;
        setUpBike(2, 240);
        car.currentSpeed = 100;
        car.baseSpeed = 100;
        ride(1, fps);
        // At this speed each frame adds one point, so one second gives 60 or 30. The second round
        // expects 30 and not 90, so the score must not carry over.
        EXPECT_NEAR(GameController::selfScore, fps, 1e-3) << fps << " frames per second";
    }
}

TEST_F(CarDynamics, AFrameWithoutTimeLeavesEveryFieldFinite) {
    struct Case {
        int gears;
        float top, speed;
        bool gas, brake, nitro;
        CarStatus status;
    };
    // The cases aim at divisors that can be zero: no speed, a top speed equal to the base of its
    // table, and no gears at all.
    const Case cases[] = {
        {2, 240, 0, false, false, false, CarStatus::NORMAL}, {6, 210, 100, true, false, true, CarStatus::NORMAL},
        {1, 20, 0, true, false, false, CarStatus::NORMAL},  // a table with no speed range
        {0, 0, 0, true, false, false, CarStatus::NORMAL},    {2, 240, 0, false, true, false, CarStatus::SMALL_HIT},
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
        GameController::isNitroActive = c.nitro;
        car.carStatus = c.status;
        // Starting a lift brings the lift angle and its timing into the frames below.
        car.frontLift();
        car.UpdatePlayer(0, 0, 0);
        car.UpdatePlayer(0, 0, 1);
        // A normal frame follows the two without time, because a NaN stored by either of them
        // would carry on into the fields read here.
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        for (const float v :
             {car.currentSpeed, car.acceleration, car.frontLiftAngle, car.currentRPM, car.yRotationAngle,
              car.zRotationAngle, car.totalGasDuration, car.steeringAngle, position().x, position().z,
              car.transform().localEulerAngles.y, body->transform.localEulerAngles.x, body->transform.localPosition.x,
              bar->transform.localEulerAngles.y})
            EXPECT_TRUE(std::isfinite(v)) << c.gears << " gears at " << c.speed;
    }
}

}  // namespace
