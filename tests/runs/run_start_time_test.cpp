// A seeded run rides the same however long the game ran before it was asked for: in the
// window that is the wall time the menus were shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "riding/ai_controller.h"
#include "riding/autopilot.h"
#include "riding/car_controller.h"
#include "riding/traffic_controller.h"
#include "run_scene_fixture.h"

namespace {

using GC = GameController;

struct RunStartTime : RunSceneTest {
    ~RunStartTime() override { engine::Input::reset(); }

    // After `waitSeconds` of game time, the free ride with seed 7 as the menus ask for it,
    // ridden by the autopilot; what the traffic and the bike then are.
    std::string rideAfter(float waitSeconds) {
        run(waitSeconds);
        engine::Random::initState(7);
        world.loadScene("village_day");
        world.frame(kFrame);  // the scene is built at the end of the frame that asked for it
        DataController::instance()->setSelectedGameType(GameType::FreeRide);
        DataController::instance()->setSelectedLaneType(LaneType::Oneway);
        DataController::instance()->setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
        Autopilot autopilot;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            engine::Input::set(autopilot.next());
            world.frame(kFrame);
        }
        engine::Input::set({});
        std::string seen = "bike at " + std::to_string(GC::carController->transform().localPosition.z) + "\n";
        for (const AIController* car : TrafficController::instance()->activeAI)
            seen += car->object().name + " in lane " + std::to_string(car->currentLaneIndex) + " at " +
                    std::to_string(car->transform().localPosition.z) + "\n";
        return seen;
    }
};

TEST_F(RunStartTime, TheSameSeedRidesTheSameAfterAMenuShownLongerOrShorter) {
    test::startServices(world, true);
    const std::string early = rideAfter(0.5f);
    ASSERT_EQ(GC::gameStatus(), GameStatus::INGAME) << "the ride is under way";
    ASSERT_NE(early.find(" in lane "), std::string::npos) << "there is traffic: " << early;
    // The second run is asked for nearly a minute later on the game's clock.
    EXPECT_EQ(rideAfter(37.3f), early);
}

}  // namespace
