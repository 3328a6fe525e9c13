/*
 * Drives single traffic and police cars through lane tracking, lane moves, gap keeping and brake
 * lights. Cars come from the traffic fixture, and the tests set their fields and the clock
 * directly before calling one step or one check, so the result depends only on the values in the
 * table. Cars go back through makeReusable where a later case would otherwise meet them on the
 * road.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "traffic_fixture.h"

namespace {

using AIVehicleTest = TrafficTest;

TEST_F(AIVehicleTest, LaneFollowsXOnlyInsideALaneBand) {
    struct Case {
        float x;
        int lane;  // 1 = unchanged from where it was
    };
    const Case cases[] = {{0, 1},    {2.95f, 1}, {-2.95f, 1}, {3.0f, 1},  {-3.0f, 1},
                          {4.5f, 3}, {-4.5f, 0}, {6.0f, 1},   {-6.0f, 1}, {1.0f, 2}};
    AIController& car = place("test_car", 1, 50);
    for (const Case& c : cases) {
        car.currentLaneIndex = 1;
        car.isSwitchingLane = false;
        car.transform().localPosition.x = c.x;
        car.step(0.016f);
        EXPECT_EQ(car.currentLaneIndex, c.lane) << "x = " << c.x;
    }
}

// At 0.5 s a frame the five seconds are only ten steps, so a move that overshoots or stops short
// on long frames would show here.
TEST_F(AIVehicleTest, LaneMoveEndsOnItsLaneWhateverTheFrameTime) {
    for (const float dt : {0.016f, 0.1f, 0.5f}) {
        AIController& car = place("test_car", 1, 20, 80);
        car.trafficMobility = 1;
        car.lastLaneChangeTime = -100;
        setNow(10);
        ASSERT_TRUE(car.changeLane(2));
        for (float t = 10; t < 15; t += dt) {
            // The clock moves before the step, so the car sees the time at the end of its frame.
            setNow(t + dt);
            car.step(dt);
        }
        EXPECT_FALSE(car.isSwitchingLane) << "dt " << dt;
        EXPECT_NEAR(car.transform().localPosition.x, TrafficController::lanePositions[2], 0.01f) << "dt " << dt;
        EXPECT_EQ(car.currentLaneIndex, 2) << "dt " << dt;
        traffic->makeReusable(car);
    }
}

// With a duration of zero there is no fraction of the move to work out, yet one step must finish
// it exactly on the lane.
TEST_F(AIVehicleTest, LaneMoveOfNoDurationLandsAtOnce) {
    AIController& car = place("test_car", 1, 20, 80);
    car.trafficMobility = 1;
    car.lastLaneChangeTime = -100;
    setNow(10);
    ASSERT_TRUE(car.changeLane(0));
    car.laneChangeDuration = 0;
    car.step(0.016f);
    EXPECT_FALSE(car.isSwitchingLane);
    EXPECT_FLOAT_EQ(car.transform().localPosition.x, TrafficController::lanePositions[0]);
}

// A traffic car at 100 (top 120) behind one at 90 in its lane, no lane change possible.
TEST_F(AIVehicleTest, CarAheadGapBands) {
    struct Case {
        float gap;
        float targetSpeed;
        bool emergency;
    };
    const Case cases[] = {
        {-1, 45, true},    // overlapping: half the speed ahead at once
        {1, 120, false},   // touching, but no lane to move to
        {10, 81, true},    // too close: a little slower than the car ahead
        {25, 90, false},   // following distance: its speed
        {40, 120, false},  // room enough
        {60, 120, false},  // beyond the look-ahead
    };
    for (const Case& c : cases) {
        setNow(5);
        AIController& car = place("test_car", 0, 100, 100);
        car.topSpeed = 120;
        // No mobility and a lane change stamped with the present time rule out overtaking, so the
        // car can only answer the gap with its speed.
        car.trafficMobility = 0;
        car.lastMobilityCalculation = 5;
        car.lastLaneChangeTime = 5;
        // The two 2s are the half lengths of both cars, which makes the gap bumper to bumper: a
        // gap of 10 puts the car ahead at 114. Its speed of 90 gives 45 when overlapping and 81,
        // nine tenths, when too close.
        AIController& ahead = place("test_car", 0, 100 + 2 + c.gap + 2, 90);
        car.checkFrontCar();
        EXPECT_FLOAT_EQ(car.targetSpeed, c.targetSpeed) << "gap " << c.gap;
        EXPECT_EQ(car.emergencyBrake, c.emergency) << "gap " << c.gap;
        traffic->makeReusable(ahead);
        traffic->makeReusable(car);
    }
}

// A chasing police car ahead of the bike (lane 2, z 0, 100 km/h).
TEST_F(AIVehicleTest, PoliceChaseTargets) {
    struct Case {
        int lane;
        float ahead;
        // Puts a car level with the police car in lane 2, so there is no room to cut in before the
        // bike.
        bool bikeLaneBlocked;
        float targetSpeed;
    };
    const Case cases[] = {
        {2, 30, false, 60},  // in the bike's lane: blocks it
        {3, 30, true, 100},  // near, cannot cut in: keeps pace
        {3, 50, true, 80},   // farther, cannot cut in: waits
        {3, 50, false, 50},  // cuts in front of the bike
    };
    for (const Case& c : cases) {
        setNow(20);
        AIController& police = create("test_police2");
        police.actionMode = true;
        police.actionDifficulty = 0.5f;
        traffic->placeCar(police, c.lane, c.ahead);
        // High enough not to cap the targets in the table. The fields below are filled in by hand
        // because checkFrontCar is called without a step before it.
        police.topSpeed = 300;
        police.positionZ = c.ahead;
        police.playerPositionZ = 0;
        police.distanceToPlayer = c.ahead + police.halfLength;
        police.isPlayerFront = true;
        AIController* blocker = c.bikeLaneBlocked ? &place("test_car", 2, c.ahead, 100) : nullptr;
        police.checkFrontCar();
        EXPECT_FLOAT_EQ(police.targetSpeed, c.targetSpeed) << "lane " << c.lane << " ahead " << c.ahead;
        if (blocker) traffic->makeReusable(*blocker);
        traffic->makeReusable(police);
    }
}

// Switched on at 10, the light ignores an off at 10.5 and obeys one at 11.1. Resetting or
// recycling the car skips that hold, here after only 0.2 s, so a reused car does not appear with
// its brakes lit.
TEST_F(AIVehicleTest, BrakeLightsHoldOneSecondButAResetSwitchesThemOff) {
    AIController& car = place("test_car", 1, 50);
    engine::Object* brake = car.stopLights.at(1);
    setNow(10);
    car.switchStops(true);
    EXPECT_TRUE(brake->activeSelf());
    setNow(10.5f);
    car.switchStops(false);
    EXPECT_TRUE(brake->activeSelf()) << "held for a second";
    setNow(11.1f);
    car.switchStops(false);
    EXPECT_FALSE(brake->activeSelf());

    car.switchStops(true);
    setNow(11.3f);
    traffic->resetAI(car);
    EXPECT_FALSE(brake->activeSelf());
    EXPECT_FALSE(car.stopLightState);
    car.switchStops(true);
    setNow(11.5f);
    traffic->makeReusable(car);
    EXPECT_FALSE(brake->activeSelf());
}

}  // namespace
