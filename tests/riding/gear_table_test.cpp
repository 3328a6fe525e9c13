/*
 * Checks the table of speeds that divides a bike's range into gears, then the shifting that relies
 * on it. The first tests call buildSpeedAtGears and rpmForGear directly. The GearShift tests run a
 * whole bike through its update and look at the gear it ends up in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bike_fixture.h"
#include "engine/log/log.h"
#include "riding/gear_table.h"

namespace {

struct TableCase {
    int gears;
    float top;
    std::vector<float> expected;
};

// With two or more gears the table has gears + 2 entries in equal steps of top / (gears + 1): 240
// with two gears gives steps of 80. A single gear has its own form, starting at 20.
TEST(GearTable, SpeedsAtTheStartOfEachGear) {
    const TableCase cases[] = {
        {1, 180, {0, 20, 180}},
        {2, 240, {0, 80, 160, 240}},
        {6, 210, {0, 30, 60, 90, 120, 150, 180, 210}},
    };
    for (const auto& c : cases) EXPECT_EQ(buildSpeedAtGears(c.top, c.gears), c.expected) << c.gears << " gears";
}

TEST(GearTable, NoGearsIsRiddenAsOneAndLogged) {
    // The capture has to exist before the call, or the logged line would be missed.
    engine::LogCapture log;
    EXPECT_EQ(buildSpeedAtGears(180, 0), (std::vector<float>{0, 20, 180}));
    EXPECT_TRUE(log.contains("0 gears"));
}

// 79 is one below the start of gear 1 at 80, and 199 one below the middle of gear 2, which runs
// from 160 to 240. Gear 3 has a start but no following entry, so it gives 0 like gear 0.
TEST(GearTable, RevolutionsWithinAGear) {
    const auto s = buildSpeedAtGears(240, 2);  // 0, 80, 160, 240
    EXPECT_FLOAT_EQ(rpmForGear(s, 1, 79), 500);
    EXPECT_FLOAT_EQ(rpmForGear(s, 2, 199), 2500);
    EXPECT_FLOAT_EQ(rpmForGear(s, 0, 100), 0);
    EXPECT_FLOAT_EQ(rpmForGear(s, 3, 100), 0) << "a gear past the table";
}

struct ShiftCase {
    int gears;
    float top;
    int gear;
    float speed;
    int expectedGear;
};

class GearShift : public BikeFixture {};

// The gap between the thresholds keeps a bike near a boundary from shifting to and fro. With steps
// of 30, gear 3 goes up above 120 and down below 90 - 20 = 70.
TEST_F(GearShift, ShiftsAtTheTableThresholds) {
    const ShiftCase cases[] = {
        {2, 240, 1, 161, 2}, {2, 240, 1, 159, 1},  // up above entry 2
        {2, 240, 2, 141, 2}, {2, 240, 2, 139, 1},  // down 20 below entry 2
        {2, 240, 2, 280, 2},                       // above the top speed the gear stays
        {6, 210, 3, 121, 4}, {6, 210, 3, 69, 2},  {6, 210, 6, 250, 6}, {1, 180, 1, 200, 1}, {1, 180, 1, 5, 1},
    };
    GameController::setGameStatus(GameStatus::GAMEOVER);  // no pedals
    for (const auto& c : cases) {
        setUpBike(c.gears, c.top);
        car.currentGear = c.gear;
        car.currentSpeed = c.speed;
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        EXPECT_EQ(car.currentGear, c.expectedGear) << c.gears << " gears, gear " << c.gear << " at " << c.speed;
    }
}

TEST_F(GearShift, ABikeWithoutGearsRidesInFirstWithoutLeavingItsTable) {
    car.stats.maxEngineGear = 0;
    car.stats.upgradedMaxSpeed = 180;
    // The table is derived from the stats, so it has to be rebuilt after they change.
    car.buildGearTable();
    car.currentSpeed = 20;
    InputController::isGasPressed = true;
    ride(20, 60);
    EXPECT_EQ(car.currentGear, 1);
    EXPECT_NEAR(car.currentSpeed, 180, 1);
}

}  // namespace
