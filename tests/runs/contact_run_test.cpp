/*
 * Loads a run scene, waits until play has started, then arranges a collision by writing straight
 * to the bike and to one traffic car, and steps frames until a crash is counted. The controllers
 * are reached through static fields and singletons, so they are read only after the scene has run
 * its opening frames.
 */
#include <gtest/gtest.h>

#include "run_scene_fixture.h"

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "online/multiplayer_connection.h"
#include "riding/ai_controller.h"
#include "riding/bike_templates.h"
#include "riding/car_controller.h"
#include "riding/traffic_content.h"
#include "riding/traffic_controller.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"
#include "runs/run_scenes.h"

namespace {

using GC = GameController;

// A free ride in a run scene with its real bike and traffic: a car stopped in the bike's lane
// ahead is run into, the bike crashes, and the second-chance offer opens.
using ContactRun = RunSceneTest;

TEST_F(ContactRun, RunningIntoAStoppedCarCrashesAndOffersASecondChance) {
    world.loadSceneNow("village_day");
    DataController::instance()->setSelectedGameType(GameType::FreeRide);
    DataController::instance()->setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
    // The glass checked at the end belongs to this view, so it is chosen before the first frame.
    DataController::instance()->setCameraMode(CameraMode::HOOD);
    DataController::setQualityLevel(2);
    world.frame(kFrame);
    run(1.6f);
    ASSERT_EQ(GC::gameStatus(), GameStatus::INGAME);
    CarController* bike = GC::carController;
    TrafficController* traffic = TrafficController::instance();
    ASSERT_TRUE(bike && traffic && !traffic->usableTrafficAI.empty());
    // A spare life would put the bike back on the road instead of opening the offer.
    bike->hasExtraLife = false;
    bike->currentSpeed = 150;

    AIController& car = *traffic->usableTrafficAI.front();
    traffic->placeCar(car, bike->currentLaneIndex, 15);
    // Limits and target go to zero with the speed, so nothing is left to set the car moving again.
    car.minSpeed = car.maxSpeed = car.topSpeed = car.targetSpeed = car.speed = 0;
    car.transform().localPosition.x = bike->transform().localPosition.x;

    // Stops at the first crash; the bound of 120 frames turns a miss into a failure instead of an
    // endless loop.
    for (int i = 0; i < 120 && GC::crashCount == 0; ++i) world.frame(kFrame);
    EXPECT_EQ(GC::crashCount, 1);
    EXPECT_EQ(bike->carStatus, CarStatus::CRASHED);
    EXPECT_TRUE(ExtraLifeUIController::isOpen);
    InGameController* hud = InGameController::instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->brokenGlassLeftGO->activeSelf() || hud->brokenGlassRightGO->activeSelf())
        << "the crash cracks the glass of the hood view";
}

}  // namespace
