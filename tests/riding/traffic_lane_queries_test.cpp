#include <gtest/gtest.h>

#include <vector>

#include "traffic_fixture.h"

namespace {

using TrafficLaneQueriesTest = TrafficTest;

// The mover at z 0 (half length 2, speed 100: it needs 20 units per lane crossed) and the
// nearest car ahead in each lane, by its z; the bike is far behind.
TEST_F(TrafficLaneQueriesTest, BestLaneDecisionTable) {
    struct Car {
        int lane;
        float z;
    };
    struct Case {
        const char* what;
        LaneType road;
        int lane;
        std::vector<Car> cars;
        int best;
    };
    const Case cases[] = {
        {"room ahead keeps the lane", LaneType::Oneway, 0, {{0, 155}}, 0},
        {"lowest empty lane next door", LaneType::Oneway, 0, {{0, 20}}, 1},
        {"first lane on the way too close", LaneType::Oneway, 0, {{0, 20}, {1, 60}, {2, 50}}, 0},
        {"both lanes on the way clear", LaneType::Oneway, 0, {{0, 20}, {1, 100}, {2, 90}}, 3},
        {"next lane clear but no farther than own", LaneType::Oneway, 0, {{0, 20}, {1, 100}, {2, 40}}, 0},
        {"next lane clear and nearer than own", LaneType::Oneway, 0, {{0, 102}, {1, 70}, {2, 40}}, 1},
        {"two-way: stays on its side of the road", LaneType::Twoway, 2, {{2, 20}, {3, 60}}, 3},
    };
    bike->transform().localPosition.z = -500;
    for (const Case& c : cases) {
        ApplicationController::currentLaneType = c.road;
        AIController& mover = place("test_car", c.lane, 0, 100);
        std::vector<AIController*> others;
        for (const Car& car : c.cars) others.push_back(&place("test_car", car.lane, car.z));
        EXPECT_EQ(traffic->findBestLaneForSpeed(mover), c.best) << c.what;
        for (AIController* o : others) traffic->makeReusable(*o);
        traffic->makeReusable(mover);
    }
}

// What the bike sees in lane 1 beside it (the bike at z 0 in lane 2, 100 km/h): the room to the
// nearest car ahead and that car's speed, and whether a car is beside it. A car on its way into
// the lane is in it already; one just behind is beside the bike only while it is not falling back.
TEST_F(TrafficLaneQueriesTest, LaneAheadOfTheBikeTable) {
    struct Car {
        int lane;
        float rearAheadOfBike;  // its rear from the bike's front (negative: behind it)
        float speed = 60;
        int into = -1;  // the lane it is moving into, if any
        bool oncoming = false;
    };
    struct Case {
        const char* what;
        std::vector<Car> cars;
        float free;  // none: nothing ahead
        float speedAhead;
        bool beside;
    };
    constexpr float none = FrontCarData::none;
    const float bikeLength = 2 * bike->halfLength;
    const Case cases[] = {
        {"an empty lane", {}, none, 0, false},
        {"the nearest car ahead", {{1, 30, 70}, {1, 10, 50}}, 10, 50, false},
        {"a car in another lane", {{0, 10}, {3, 10}}, none, 0, false},
        {"a car moving into the lane", {{0, 10, 60, 1}}, 10, 60, false},
        {"a car moving out of another lane elsewhere", {{0, 10, 60, 3}}, none, 0, false},
        {"a car alongside", {{1, -bikeLength}}, none, 0, true},
        {"an oncoming car ahead", {{1, 20, 80, -1, true}}, 20, -80, false},
        {"a slower car just behind", {{1, -bikeLength - 1 - 4, 60}}, none, 0, false},
        {"a faster car just behind", {{1, -bikeLength - 1 - 4, 200}}, none, 0, true},
        {"a faster car well behind", {{1, -bikeLength - 3 - 4, 200}}, none, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<AIController*> placed;
        for (const Car& car : c.cars) {
            // Cars are 4 long: the centre sits 2 ahead of the rear.
            AIController& ai = place("test_car", car.lane, bike->halfLength + car.rearAheadOfBike + 2, car.speed);
            ai.isSwitchingLane = car.into >= 0;
            if (car.into >= 0) ai.targetLaneIndex = car.into;
            ai.isSameDirection = !car.oncoming;
            placed.push_back(&ai);
        }
        const TrafficController::LaneAhead lane = traffic->getLaneAheadOfBike(1);
        EXPECT_NEAR(lane.freeDistance, c.free, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(lane.speedAhead, c.speedAhead) << c.what;
        EXPECT_EQ(lane.besideBike, c.beside) << c.what;
        for (AIController* ai : placed) traffic->makeReusable(*ai);
    }
}

TEST_F(TrafficLaneQueriesTest, NextCarIsTheBikeOnlyForSameDirectionTraffic) {
    bike->transform().localPosition.z = 50;
    bike->currentLaneIndex = 2;
    AIController& car = place("test_car", 2, 0);
    float z = 0, speed = 0;
    bool police = true;
    ASSERT_TRUE(traffic->getNextCar(car, z, speed, police));
    EXPECT_FLOAT_EQ(z, 50 - bike->halfLength);
    EXPECT_FLOAT_EQ(speed, bike->currentSpeed);
    EXPECT_FALSE(police);
    car.isSameDirection = false;
    EXPECT_FALSE(traffic->getNextCar(car, z, speed, police));
}

TEST_F(TrafficLaneQueriesTest, AreaForALaneMoveCountsClosingSpeed) {
    AIController& mover = place("test_car", 1, 100, 80);
    // Its front 15 behind the mover's rear, 20 km/h faster: within 1 + 20 of it.
    AIController& fast = place("test_car", 2, 100 - 2 - 15 - 2, 100);
    float speed = 0, distance = 0;
    EXPECT_FALSE(traffic->getAICarInArea(2, mover, speed, distance));
    traffic->makeReusable(fast);
    AIController& same = place("test_car", 2, 100 - 2 - 2 - 2, 80);  // 2 behind, same speed
    EXPECT_TRUE(traffic->getAICarInArea(2, mover, speed, distance));
    traffic->makeReusable(same);
    EXPECT_TRUE(traffic->checkLaneAvailable(2, mover));
    place("test_car", 2, 100 - 2 - 1 - 2);  // front exactly 1 behind the rear: inclusive
    EXPECT_FALSE(traffic->checkLaneAvailable(2, mover));
}

TEST_F(TrafficLaneQueriesTest, PoliceDistanceIsTheNearestBehindTheBike) {
    int l1 = -1, l2 = -1, l3 = -1;
    EXPECT_FLOAT_EQ(traffic->getPoliceDistance(l1, l2, l3), 100);
    EXPECT_EQ(l1 + l2 + l3, 0);
    place("test_police1", 0, -40);
    place("test_police3", 1, -25);
    place("test_police3", 3, 30);  // ahead: counted only
    EXPECT_FLOAT_EQ(traffic->getPoliceDistance(l1, l2, l3), 25);
    EXPECT_EQ(l1, 1);
    EXPECT_EQ(l2, 0);
    EXPECT_EQ(l3, 2);
}

}  // namespace
