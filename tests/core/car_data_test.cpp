/*
 * Checks the prices, statistics and selections that CarData works out from a bike's own fields and
 * the levels in the key-value store. The tests write levels under a key made of a prefix and the
 * model name, then ask the bike, which reads them back. Some tests go the other way and check the
 * key after a setter. CachedCarData is the exception to this live reading, since it keeps the
 * values from when it was built.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/cached_car_data.h"
#include "core/car_data.h"
#include "engine/log/log.h"
#include "profile_fixture.h"
#include "test_bikes.h"

namespace {

class CarDataTest : public ProfileTest {
protected:
    // Writes the five upgrade keys directly, without going through the increase methods, so a test
    // can start at any level.
    void setLevels(const CarData& car, int level) {
        for (const char* prefix :
             {"carMaxSpeed_", "carBrakingSpeed_", "carStrafeSpeed_", "carAcceleration_", "carNitro_"})
            store().setInt(prefix + car.model, level);
    }
};

struct PriceCase {
    int price;
    int level;
    std::array<int, 5> expected;  // top speed, acceleration, handling, braking, nitro
};

TEST_F(CarDataTest, UpgradePricesFollowTheTable) {
    const PriceCase cases[] = {
        {10000, 0, {300, 200, 200, 200, 300}},
        {10000, 1, {400, 400, 300, 300, 500}},
        {10000, 5, {1000, 900, 700, 700, 1300}},
        {25000, 0, {700, 700, 500, 500, 800}},
        {0, 3, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The model name comes from the price, so the three cases at 10000 share one set of keys
        // and setLevels() overwrites the level of the case before.
        const CarData car = testBike("bike" + std::to_string(c.price), c.price);
        setLevels(car, c.level);
        const std::array<int, 5> got{car.upgradeMaxSpeedPrice(), car.upgradeAccelerationPrice(),
                                     car.upgradeHandlingPrice(), car.upgradeBrakingPrice(), car.upgradeNitroPrice()};
        EXPECT_EQ(got, c.expected) << "price " << c.price << " level " << c.level;
    }
}

TEST_F(CarDataTest, UpgradePriceOfADearBikeAtAHighLevelDoesNotWrap) {
    // 5000 x 1,000,000 does not fit 32 bits.
    const int price = CarData::upgradePrice(1'000'000, 5000, 33, 70);
    // The tolerance leaves room for floating-point rounding, while the next check still requires a
    // full hundred.
    EXPECT_NEAR(price, 71'458'800, 100);
    EXPECT_EQ(price % 100, 0);
}

TEST_F(CarDataTest, FreeBikeCountsAsBought) {
    // A price of 0 is enough; no purchase has been stored for this bike.
    EXPECT_TRUE(testBike("free", 0).isPurchased());
    EXPECT_FALSE(testBike("dear", 5000).isPurchased());
}

TEST_F(CarDataTest, UpgradedStatisticsAreSinglePrecision) {
    CarData car = testBike("racer", 9000);
    car.maxSpeed = 200;
    car.maxSpeedMaxUpgrades = 10;
    car.nitro = 3;
    store().setInt("carMaxSpeed_racer", 10);
    store().setInt("carNitro_racer", 2);
    // The real top speed steps 4.96 km/h; the shown full value 4.8.
    EXPECT_EQ(car.upgradedMaxSpeed(), 200.0f + 10.0f * 160.0f * 0.031f);
    EXPECT_FLOAT_EQ(car.upgradedMaxSpeed(), 249.6f);
    // The next value uses the shown step and does not stop at the tenth upgrade: 200 + 11 x 4.8 =
    // 252.8. The full value is 200 + 10 x 4.8 = 248, below the 249.6 really reached.
    EXPECT_FLOAT_EQ(car.nextUpgradedMaxSpeed(), 252.8f);
    EXPECT_FLOAT_EQ(car.maxUpgradedMaxSpeed(), 248.0f);
    EXPECT_EQ(car.upgradedNitro(), 5.0f);
    EXPECT_EQ(car.nextUpgradedNitro(), 6.0f);
}

TEST_F(CarDataTest, RatingTruncatesAndCanPassItsMaximum) {
    CarData car = testBike("rated", 9000);
    car.acceleration = 10.9f;
    car.braking = 100;
    car.handling = 100;
    car.maxSpeed = 300;
    car.nitro = 4;
    // 10.9 + 100 + 100 + 300 + 4 is 514.9, and the fraction is cut off, not rounded up to 515.
    EXPECT_EQ(car.currentPR(), 514);

    car.maxSpeedMaxUpgrades = 10;
    store().setInt("carMaxSpeed_rated", 10);
    // At the top level the real speed has grown by the larger step and the maximum by the smaller
    // one, so the current rating ends up higher.
    EXPECT_GT(car.currentPR(), car.maxPR());
}

TEST_F(CarDataTest, UpgradeStepsIgnoreTheCap) {
    CarData car = testBike("capped", 9000);
    car.brakingMaxUpgrades = 1;
    car.increaseBrakingUpgradeLevel();
    car.increaseBrakingUpgradeLevel();
    // The step does not look at brakingMaxUpgrades: two raises against a cap of 1 give 2, in the
    // getter and in the store.
    EXPECT_EQ(car.brakingUpgradeLevel(), 2);
    EXPECT_EQ(store().getInt("carBrakingSpeed_capped"), 2);
}

TEST_F(CarDataTest, StoredOptionOutsideTheListFallsBackToTheFirst) {
    CarData car = testBike("painted", 9000);
    car.availableColors.resize(3);
    // Options made by resize() all start with the same index, so they are numbered here to tell
    // them apart.
    for (int i = 0; i < 3; ++i) car.availableColors[static_cast<std::size_t>(i)].index = i;
    car.setLastSelectedColor(car.availableColors[2]);
    EXPECT_EQ(car.lastSelectedColor(), &car.availableColors[2]);

    engine::LogCapture log;
    store().setInt("carLastSelectedColor_painted", 7);
    EXPECT_EQ(car.lastSelectedColor(), &car.availableColors[0]);
    EXPECT_TRUE(log.contains("option 7"));

    // With an empty list there is no first option to fall back to, so callers have to expect null.
    car.availableDecals.clear();
    EXPECT_EQ(car.lastSelectedDecal(), nullptr);
}

TEST_F(CarDataTest, SnapshotKeepsTheValuesOfItsMoment) {
    CarData car = testBike("snap", 9000);
    car.handling = 40;
    car.availableTires.resize(2);
    car.availableTires[1].index = 1;
    car.setLastSelectedTire(car.availableTires[1]);
    const CachedCarData cached(car);
    // Raised after the snapshot was taken: the bike moves one step of 7.5 to 47.5, while the
    // snapshot stays at 40.
    car.increaseHandlingUpgradeLevel();
    EXPECT_EQ(cached.upgradedHandling, 40.0f);
    EXPECT_EQ(car.upgradedHandling(), 47.5f);
    ASSERT_TRUE(cached.lastSelectedTire);
    EXPECT_EQ(cached.lastSelectedTire->index, 1);
}

}  // namespace
