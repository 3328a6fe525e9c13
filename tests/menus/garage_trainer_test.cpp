// The coach in the garage: the first purchase and the first upgrade, step by step.
#include <gtest/gtest.h>

#include "career/tutorial/trainer_controller.h"
#include "garage_fixture.h"

namespace {

// Adds the coach to the garage and a way to ask which lesson step it is showing.
class GarageTrainer : public GarageFixture {
protected:
    void SetUp() override {
        // Goes first, since the coach is created in the world of the garage fixture.
        GarageFixture::SetUp();
        TrainerController::create(*world);
    }
    static bool coachShows(TrainingTypes step) {
        // Checks isOpen() first, so a closed coach answers false whatever step it last held.
        return TrainerController::isOpen() && TrainerController::instance()->currentType == step;
    }
};

TEST_F(GarageTrainer, FirstPurchaseIsCoachedHalfASecondInAndTheFlagGoesWithTheBike) {
    start(bike(0).price);
    garage->display();
    EXPECT_FALSE(TrainerController::isOpen());
    // Enough frames to pass the half second; right after display() the coach must still be closed.
    frames(32);
    EXPECT_TRUE(coachShows(TrainingTypes::FirstMotoBuy));
    TrainerController::instance()->hide();
    garage->buttonBuyClicked();
    EXPECT_TRUE(coachShows(TrainingTypes::SelfMoto)) << "the catalogue's first bike is greeted";
    // Still set after the purchase, while the greeting shows. It is cleared during the next 32
    // frames, when the coach moves on to the first race.
    EXPECT_TRUE(data->shouldDisplayTrainerForFirstMotoBuy());
    frames(32);
    EXPECT_FALSE(data->shouldDisplayTrainerForFirstMotoBuy());
    EXPECT_FALSE(data->shouldDisplayFirstRaceFromGarage());
    EXPECT_TRUE(coachShows(TrainingTypes::FirstRaceFromGarage));
}

TEST_F(GarageTrainer, TopSpeedUpgradeTooDearStillMovesTheCoachOnThenTellsOfTheShortfall) {
    const CarData& first = bike(0);
    start(0, {0});
    // With the purchase lesson out of the way, display() starts the upgrade lesson at once,
    // without a frame in between.
    data->setShouldDisplayTrainerForFirstMotoBuy(false);
    garage->display();
    EXPECT_TRUE(coachShows(TrainingTypes::FirstUpgrade)) << "pointing at the upgrades tab";
    // The balance is 0, so nothing is bought, but the lesson stays open. The shortfall popup is
    // looked for only after frames have run, and the upgrade flag must outlast the failed try.
    garage->buttonUpgradeClicked("maxSpeed");
    EXPECT_TRUE(coachShows(TrainingTypes::FirstUpgrade));
    EXPECT_EQ(first.maxSpeedUpgradeLevel(), 0);
    frames();
    EXPECT_TRUE(PopupController::isOpen());
    EXPECT_TRUE(data->shouldDisplayTrainerForUpgrade());
    // Exactly the price, so this upgrade goes through and leaves 0.
    data->setCoins(first.upgradeAccelerationPrice());
    garage->buttonUpgradeClicked("acceleration");
    EXPECT_EQ(first.accelerationUpgradeLevel(), 1);
    EXPECT_EQ(data->coins(), 0);
    EXPECT_FALSE(data->shouldDisplayTrainerForUpgrade()) << "the acceleration step ends the lesson";
}

}  // namespace
