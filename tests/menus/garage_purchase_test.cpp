// Buying bikes, items and upgrades in the garage: exact balances, shortfalls and the coin
// store, the upgrade cap, and a purchase cut short by the end of the process.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/ui/lookup.h"
#include "garage_fixture.h"

namespace {

using Garage = GarageFixture;

// True as soon as one recorded event has this name and carries the exact key and value among its
// parameters. Both must sit on the same event: a matching name on one and a matching parameter on
// another do not count.
bool analyticsSaw(const std::string& name, const std::string& key, const std::string& value) {
    for (const auto& e : engine::Platform::current().analytics.events())
        if (e.name == name)
            for (const auto& [k, v] : e.parameters)
                if (k == key && v == value) return true;
    return false;
}

TEST_F(Garage, BikeCostingTheWholeBalanceIsBoughtAndBecomesThePlayersBike) {
    const CarData& first = bike(0);
    // The balance equals the price, the boundary at which a purchase must still go through and
    // leave exactly 0.
    start(first.price);
    // Stops here if the bike is already owned, since the ownership expected after the click would
    // then prove nothing.
    ASSERT_FALSE(first.isPurchased());
    EXPECT_TRUE(garage->buyButtonGO->activeSelf());
    EXPECT_TRUE(garage->purchasePriceContainerGO->activeSelf());
    garage->buttonBuyClicked();
    EXPECT_TRUE(first.isPurchased());
    EXPECT_EQ(data->coins(), 0);
    EXPECT_EQ(data->lastSelectedCarModel(), first.model);
    EXPECT_TRUE(analyticsSaw("currency", "source", "CARPURCHASE"));
    EXPECT_TRUE(analyticsSaw("progress", "progress_id", first.model));
    // The online snapshot carries the bike's stored selections.
    EXPECT_EQ(MultiplayerConnection::CarData.CarModel, first.model);
    EXPECT_EQ(MultiplayerConnection::CarData.ColorID, first.lastSelectedColor()->index);
    EXPECT_EQ(ApplicationController::playerCar, first.model);
    EXPECT_FALSE(garage->buyButtonGO->activeSelf());
    EXPECT_TRUE(garage->nextButtonGO->activeSelf());
    // And it is what the next start of the game finds.
    reopenProfile();
    EXPECT_EQ(data->coins(), 0);
    EXPECT_TRUE(first.isPurchased());
    EXPECT_EQ(data->lastSelectedCarModel(), first.model);
}

TEST_F(Garage, ShortfallWritesNothingAndOffersTheCoinStore) {
    struct Case {
        int missing;
    };
    // Shortfalls of 1, 19999 and 20000 coins: the smallest one possible, then two neighbours. All
    // three must end at the same coin page.
    for (const Case c : {Case{1}, Case{19999}, Case{20000}}) {
        SCOPED_TRACE(c.missing);
        // The round before ended with displayedPage set to Coin, while each round starts by
        // expecting it empty, so the fixture is taken down and set up again by hand. gtest itself
        // calls the pair once per test.
        TearDown();
        SetUp();
        const CarData& target = bike(bikeCount() - 1);  // the dearest bike, so any shortfall fits
        start(target.price - c.missing, {0});
        garage->displayCarModel(target.model);
        garage->buttonBuyClicked();
        EXPECT_EQ(data->coins(), target.price - c.missing);
        EXPECT_FALSE(target.isPurchased());
        // Looks at the raw store, where even a stored false under this key would count as a write.
        EXPECT_FALSE(engine::KeyValueStore::current().has("carPurchased_" + target.model));
        EXPECT_EQ(data->lastSelectedCarModel(), bike(0).model);
        frames();
        ASSERT_TRUE(PopupController::isOpen());
        // The popup alone must not open the store; the page appears only once its button is
        // clicked.
        EXPECT_FALSE(store->displayedPage.has_value());
        engine::ui::click(*world, "Popup/container/buttons/button1");
        EXPECT_EQ(store->displayedPage, StoreTypes::Coin);
        EXPECT_FALSE(PopupController::isOpen());
    }
}

TEST_F(Garage, UpgradeTakesItsPriceUntilTheCapThenRefuses) {
    const CarData& first = bike(0);
    start(1'000'000, {0});
    const int cap = first.maxSpeedMaxUpgrades;
    ASSERT_GT(cap, 0);
    for (int level = 0; level < cap; ++level) {
        // Read before the click, so the balance is held against the price quoted for the level
        // being left: at level 0 that price is taken and level 1 is expected.
        const int price = first.upgradeMaxSpeedPrice();
        const int before = data->coins();
        garage->buttonUpgradeClicked("maxSpeed");
        EXPECT_EQ(first.maxSpeedUpgradeLevel(), level + 1);
        EXPECT_EQ(data->coins(), before - price);
    }
    EXPECT_EQ(garage->upgradeMaxSpeedPercent->text, std::to_string(cap) + "/" + std::to_string(cap));
    EXPECT_EQ(garage->upgradeMaxSpeedCoinLabel->text, engine::Localization::instance().get("done"));
    // The loop has ended at the cap, so this click must be refused without taking a coin.
    const int before = data->coins();
    garage->buttonUpgradeClicked("maxSpeed");
    EXPECT_EQ(first.maxSpeedUpgradeLevel(), cap);
    EXPECT_EQ(data->coins(), before);
    // The online snapshot must hold the speed with the upgrades applied, not the bike's base
    // figure.
    EXPECT_FLOAT_EQ(MultiplayerConnection::CarData.MaxSpeed, first.upgradedMaxSpeed());
}

TEST_F(Garage, UpgradeOneCoinShortChangesNothing) {
    const CarData& first = bike(0);
    start(0, {0});
    // Set after start(), one coin under the price of the step from level 0 to 1.
    data->setCoins(first.upgradeAccelerationPrice() - 1);
    garage->buttonUpgradeClicked("acceleration");
    EXPECT_EQ(first.accelerationUpgradeLevel(), 0);
    EXPECT_EQ(data->coins(), first.upgradeAccelerationPrice() - 1);
    frames();
    EXPECT_TRUE(PopupController::isOpen());
}

TEST_F(Garage, ProcessEndingBetweenOwnershipAndCoinsLeavesTheProfileAsBefore) {
    const CarData& first = bike(0);
    TearDown();  // no store connection may cross the fork
    // The child plays the interrupted game and the parent the next start; after the fork they
    // share no memory, so what the parent reads later can only have come through storage.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The next start of the game after this one: the process ends inside the purchase,
        // after the bike is marked owned and before its price is taken.
        reopenProfile();
        // Five coins above the price let the purchase pass its balance check, and make an
        // untouched balance differ from both 0 and the bare price.
        data->setCoins(first.price + 5);
        GarageController& g = GarageController::create(*world);
        world->frame(engine::Time::fixedStep);
        // Subscribed before the click, because carChanged fires inside buttonBuyClicked(). _exit()
        // ends the child on the spot, without destructors or exit handlers, so no orderly shutdown
        // can finish or undo the half-made purchase.
        auto end = DataController::carChanged.subscribe([](const std::string&) { _exit(0); });
        g.buttonBuyClicked();
        // Reached only if carChanged never fired during the click. Status 3 tells that apart from
        // the planned 0, and leaving here keeps the child from running on into the parent's
        // checks.
        _exit(3);
    }
    int status = 0;
    // Waits for the child to be gone before the parent opens the same profile.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the purchase never reached the ownership write";
    reopenProfile();
    // The coins were set before the purchase began and survive; the ownership written inside it
    // must not.
    EXPECT_EQ(data->coins(), first.price + 5);
    EXPECT_FALSE(first.isPurchased());
    EXPECT_EQ(data->lastSelectedCarModel(), "");
}

}  // namespace
