/*
 * Drives the scoring state of `GameController` directly with near misses, button presses and
 * status changes, then checks score, multiplier, nitro and coins. That state is static, so the
 * `Scoring` fixture connects it to a bike and a race controller before a test and undoes this
 * afterwards. `start()` begins a fresh run with an empty nitro store, and `nearMiss()` advances
 * the clock before it reports a pass. No frames are run, so time moves just where a test moves it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/application_controller.h"
#include "core/racing_controller.h"
#include "engine/core/world.h"
#include "riding/car_controller.h"
#include "runs/game_controller.h"

namespace {

using GC = GameController;

struct Scoring : ::testing::Test {
    engine::World world;
    // Initialised from `world`, which therefore has to stay declared above it.
    CarController& bike = world.createObject("bike")->addComponent<CarController>();
    RacingController* racing = nullptr;
    int nitroTutorials = 0;

    Scoring() {
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        // Inactive until the catalogue is set, so the controller does not start without its races.
        engine::Object* races = world.createObject("RacingController", nullptr, false);
        racing = &races->addComponent<RacingController>();
        racing->setCatalogue(RacingController::load());
        races->setActive(true);
        bike.stats.upgradedNitro = 3.0f;
        // The control tutorial is not in the game yet.
        GC::parts.tutorialController.displayNitro = [this] { ++nitroTutorials; };
        GC::carController = &bike;
        bike.setEnabled(false);
        start();
    }
    ~Scoring() override {
        GC::parts = {};
        GC::carController = nullptr;
        GC::willDisplayTutorialForNitro = false;
        ApplicationController::setCurrentGameType(GameType::Racing);
    }
    void start() {
        GC::resetProperties();
        GC::nitroTimeLeft = 0;
        GC::setGameStatus(GameStatus::INGAME);
    }
    void nearMiss(const std::string& car = "test_car") {
        // One second between passes is short enough to keep the multiplier alive from one to the
        // next.
        world.time().sceneTime += 1;
        GC::playerMadeNearPass(1, car);
    }
};

// 1500 is what 100 points times a multiplier of 1 to 5 add up to, and the fifth pass leaves the
// multiplier at 6. Nitro grows by 0.5 a pass: five give 2.5, ten would give 5 but stop at the
// bike's 3. Two seconds later half the multiplier's time is gone, so it lasts 4 s here.
TEST_F(Scoring, FiveNearMissesRaiseTheMultiplierAndFillNitro) {
    for (int i = 0; i < 5; ++i) nearMiss();
    EXPECT_FLOAT_EQ(GC::selfScore, 1500);
    EXPECT_EQ(GC::selfScoreMultiplier, 6);
    EXPECT_EQ(GC::maxScoreMultiplier, 6);
    EXPECT_EQ(GC::finalNearPassCount, 5);
    EXPECT_FLOAT_EQ(GC::nitroTimeLeft, 2.5f);
    for (int i = 0; i < 5; ++i) nearMiss();
    EXPECT_FLOAT_EQ(GC::nitroTimeLeft, 3.0f) << "the store holds the bike's nitro time";
    EXPECT_NEAR(GC::getSelfScoreMultiplierTimeLeftPercent(), 1.0f, 1e-5f);
    world.time().sceneTime += 2;
    EXPECT_NEAR(GC::getSelfScoreMultiplierTimeLeftPercent(), 0.5f, 1e-5f);
}

TEST_F(Scoring, ANoNitroRaceGivesNoNitroAndNoTutorial) {
    ApplicationController::setCurrentGameType(GameType::Racing);
    racing->currentRace()->raceMode = RaceMode::NoNitro;
    start();
    GC::willDisplayTutorialForNitro = true;
    nearMiss();
    EXPECT_EQ(GC::nitroTimeLeft, 0.0f);
    EXPECT_EQ(nitroTutorials, 0);

    // The tutorial flag is not set again: the pass in the no-nitro race must not use it up, and
    // `start()` must leave it standing, or the count below would stay 0.
    racing->currentRace()->raceMode = RaceMode::Normal;
    start();
    GC::nitroTimeLeft = 0;
    nearMiss();
    EXPECT_FLOAT_EQ(GC::nitroTimeLeft, 0.5f);
    EXPECT_EQ(nitroTutorials, 1);
}

// A press on an empty store is remembered as held without starting nitro; the 0.5 s from the near
// miss then starts it with no second press.
TEST_F(Scoring, AHeldNitroButtonStartsNitroWhenANearMissRefillsIt) {
    GC::nitroPressed();
    EXPECT_TRUE(GC::isNitroDown);
    EXPECT_FALSE(GC::isNitroActive) << "empty store";
    nearMiss();
    EXPECT_TRUE(GC::isNitroActive);
    EXPECT_TRUE(GC::isNitroUsed);
}

// A release during the pause must let go of the buttons, or nitro fires again by itself.
TEST_F(Scoring, PressPauseReleaseResumeLeavesNoButtonHeld) {
    GC::nitroPressed();
    GC::frontLiftPressed();
    ASSERT_TRUE(GC::isfrontLiftDown);
    GC::setGameStatus(GameStatus::PAUSED);
    GC::nitroReleased();
    GC::frontLiftReleased();
    GC::setGameStatus(GameStatus::INGAME);
    EXPECT_FALSE(GC::isNitroDown);
    EXPECT_FALSE(GC::isfrontLiftDown);
    nearMiss();
    EXPECT_FALSE(GC::isNitroActive);
}

TEST_F(Scoring, OnlyABikeWithNitroLiftsItsFront) {
    bike.stats.upgradedNitro = 0;
    GC::frontLiftPressed();
    EXPECT_FALSE(GC::isfrontLiftActive);
    bike.stats.upgradedNitro = 1;
    GC::frontLiftPressed();
    EXPECT_TRUE(GC::isfrontLiftActive);
    EXPECT_TRUE(bike.frontLifting);
    GC::frontLiftReleased();
    EXPECT_FALSE(GC::isfrontLiftActive);
    EXPECT_TRUE(bike.frontLiftDowning);
}

TEST_F(Scoring, BusesAndTrucksCountOnce) {
    nearMiss("traffic_daf_xf_2(Clone)");
    nearMiss("vdl_bus_1");
    nearMiss("police_toyota");
    nearMiss("sedan");
    EXPECT_EQ(GC::nearPassTruckCount, 2);
    EXPECT_EQ(GC::nearPassBusCount, 1);
}

TEST_F(Scoring, CoinsTruncateTowardZero) {
    GC::selfScore = 12399;
    // Has to come before the assignments below, which replace the values it prepares with known
    // ones.
    GC::prepareFinalValues();
    GC::finalDistance = 1.99f;
    GC::finalNearPassCount = 3;
    GC::finalHighspeedDuration = 3.79f;
    GC::finalFrontliftDuration = 0.99f;
    GC::finalWrongLaneDuration = 2.6f;
    GC::finalEliminatedPolice = 2;
    // The fractions are cut, not rounded: 3.79 s of high speed at 10 a second is 37.9 and pays 37,
    // and 0.99 s of front lift pays 9. The total is 515, without the 123 for the score.
    EXPECT_EQ(GC::finalXP, 40);
    EXPECT_EQ(GC::getFinalScoreCoins(), 123);
    EXPECT_EQ(GC::getFinalDistanceCoins(), 199);
    EXPECT_EQ(GC::getFinalNearPassCoins(), 60);
    EXPECT_EQ(GC::getFinalHighSpeedCoins(), 37);
    EXPECT_EQ(GC::getFinalFrontLiftCoins(), 9);
    EXPECT_EQ(GC::getFinalWrongLaneCoins(), 10);
    EXPECT_EQ(GC::getFinalEliminateCoins(), 200);
    EXPECT_EQ(GC::getFinalTotalCoins(), 199 + 60 + 37 + 9 + 10 + 200) << "the score coins are not part of it";
}

}  // namespace
