/*
 * Exercises bike ownership, rentals, bought options, plates and selection through the data object
 * that the base fixture sets up. The tests check raw store keys as well as getters, so key names
 * and stored formats are pinned too. Rental ends are compared with a device time fixed to one
 * second, and the class-wide catalogue and pending achievement list are emptied after each test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/bike_catalogue.h"
#include "core/game_clock.h"
#include "engine/log/log.h"
#include "menus/garage_item.h"
#include "profile_fixture.h"
#include "services/achievements.h"
#include "test_bikes.h"

namespace {

using namespace std::chrono;

class OwnedBikesTest : public ProfileTest {
protected:
    void SetUp() override {
        // The base set-up pins device time to a day in 2024, so it must run first or it would
        // overwrite the pin made below.
        ProfileTest::SetUp();
        game_clock::pinDeviceUtc(sys_seconds(seconds(now)));
    }
    void TearDown() override {
        game_clock::pinDeviceUtc(std::nullopt);
        Achievements::pendingAchievements.clear();
        // An empty catalogue replaces the one a test set, so its bikes do not stay current for the
        // next test.
        BikeCatalogue::setCurrent({});
        ProfileTest::TearDown();
    }
    // Unix seconds. The largest offset added here, 3601, still fits a 32-bit int, whose limit is
    // 2,147,483,647.
    static constexpr int now = 1'800'000'000;
};

TEST_F(OwnedBikesTest, FreeRentalEnds) {
    struct Case {
        int until;
        int hours;
        bool purchased;
        bool keyKept;
    };
    // One second left counts as one hour, and 3601 seconds, an hour and a second, as two.
    const Case cases[] = {
        {now + 1, 1, true, true},
        {now + 3601, 2, true, true},  // hours are rounded up
        {now, 0, false, true},        // ends this second: no hours, key kept
        {now - 1, 0, false, false},   // ended: the key goes on the first query
    };
    for (const auto& c : cases) {
        data->setCarFreeUntil("lent", c.until);
        EXPECT_EQ(data->isCarPurchased("lent"), c.purchased) << c.until - now;
        EXPECT_EQ(data->hoursLeftForFreeCar("lent"), c.hours) << c.until - now;
        // Checked after the two queries, because an ended rental loses its key through being
        // queried, not when the time passes.
        EXPECT_EQ(store().has("carFree_lent"), c.keyKept) << c.until - now;
    }
}

TEST_F(OwnedBikesTest, EndedRentalKeepsABoughtBike) {
    data->setCarPurchased("bought", true);
    // Ended ten seconds ago, so ownership can only come from the purchase above.
    data->setCarFreeUntil("bought", now - 10);
    EXPECT_TRUE(data->isCarPurchased("bought"));
    EXPECT_EQ(data->hoursLeftForFreeCar("bought"), 0);
}

TEST_F(OwnedBikesTest, CollectionAchievementsAtThreeFiveAndEightBikes) {
    BikeCatalogue catalogue;
    // Nine bikes, while the loop below stops at eight, so the last achievement comes from the
    // count and not from owning the whole catalogue.
    for (int i = 0; i < 9; ++i) catalogue.cars.push_back(testBike("bike" + std::to_string(i), 1000));
    catalogue.collectionAchievements = {"three", "five", "eight"};
    BikeCatalogue::setCurrent(catalogue);

    // Indexed by bikes bought minus one: expected[2] belongs to the third purchase. The lists add
    // up because nothing is cleared inside the loop, so an achievement raised again at four bikes
    // would show as a duplicate.
    const std::vector<std::string> expected[] = {{},
                                                 {},
                                                 {"three"},
                                                 {"three"},
                                                 {"three", "five"},
                                                 {"three", "five"},
                                                 {"three", "five"},
                                                 {"three", "five", "eight"}};
    for (int bought = 1; bought <= 8; ++bought) {
        data->setCarPurchased("bike" + std::to_string(bought - 1), true);
        EXPECT_EQ(data->getPurchasedCarCount(), bought);
        EXPECT_EQ(Achievements::pendingAchievements, expected[bought - 1]) << bought << " bikes";
    }

    // Emptied so that the last check sees only what giving a bike back adds.
    Achievements::pendingAchievements.clear();
    data->setCarPurchased("bike0", false);
    EXPECT_FALSE(data->isCarPurchased("bike0"));
    EXPECT_TRUE(Achievements::pendingAchievements.empty());
}

TEST_F(OwnedBikesTest, FirstOptionOwnedAndBoughtOptionsKept) {
    CarColor first;
    CarDecal third;
    third.index = 3;
    // A default-constructed option counts as owned with nothing bought, and asking about it must
    // not write the list key.
    EXPECT_TRUE(data->isGarageItemPurchased("bike", first));
    EXPECT_FALSE(data->isGarageItemPurchased("bike", third));
    EXPECT_FALSE(store().has("carItems_bike_color"));

    data->setGarageItemPurchased("bike", third);
    data->setGarageItemPurchased("bike", third);
    // Buying the same option again appends it, so 3 is stored twice.
    EXPECT_EQ(store().getString("carItems_bike_decal"), "[3,3]");
    EXPECT_TRUE(data->isGarageItemPurchased("bike", third));
    CarTire tire;
    tire.index = 3;
    EXPECT_FALSE(data->isGarageItemPurchased("bike", tire));  // kinds are kept apart
}

TEST_F(OwnedBikesTest, DamagedOptionListReadsAsEmpty) {
    CarColor bought;
    bought.index = 2;
    // Text that does not parse, an object instead of an array, a string element and a fraction.
    // One bad element voids the whole list: in [2,"x"] even option 2 reads as not bought.
    for (const char* damaged : {"not json", "{\"a\":2}", "[2,\"x\"]", "[2.5]"}) {
        store().setString("carItems_bike_color", damaged);
        engine::LogCapture log;
        EXPECT_FALSE(data->isGarageItemPurchased("bike", bought)) << damaged;
        EXPECT_TRUE(data->isGarageItemPurchased("bike", CarColor{})) << damaged;
        EXPECT_TRUE(log.contains("carItems_bike_color")) << damaged;
    }
}

TEST_F(OwnedBikesTest, PlateDefaultsOnceThenChanges) {
    EXPECT_EQ(data->getPlateForCar("bike"), "ORVANTIS");
    // The first read stores the default, so this getter writes to a fresh profile.
    EXPECT_EQ(store().getString("carPlate_bike"), "ORVANTIS");
    data->setPlateForCar("bike", "LS 2026");
    EXPECT_EQ(data->getPlateForCar("bike"), "LS 2026");
}

TEST_F(OwnedBikesTest, SelectingABikeRaisesCarChanged) {
    std::vector<std::string> seen;
    // Declared after seen, so it is destroyed before the vector its callback writes to.
    auto sub = DataController::carChanged.subscribe([&](const std::string& m) { seen.push_back(m); });
    data->setLastSelectedCarModel("Wasp125");
    data->setLastSelectedCarModel("Wasp125");
    EXPECT_EQ(data->lastSelectedCarModel(), "Wasp125");
    // Selecting the model that is already selected still raises the event.
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
