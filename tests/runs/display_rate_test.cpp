// The same seed and the same input give the same run at any display rate: the window steps the
// run scene in fixed steps from real time, as headless does.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/fixed_steps.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_controller.h"
#include "run_scene_fixture.h"

namespace {

struct RunState {
    long steps = 0;
    float bikeZ = 0, gameTime = 0;
    std::vector<float> trafficZ;
    bool operator==(const RunState&) const = default;
};
void PrintTo(const RunState& s, std::ostream* os) {
    *os << s.steps << " steps, bike at " << s.bikeZ << ", run clock " << s.gameTime << ", " << s.trafficZ.size()
        << " cars:";
    for (float z : s.trafficZ) *os << " " << z;
}

struct RideAtARate : RunSceneTest {
    // Eight seconds of real time at `hertz`, full throttle, drawn frames as the window takes them.
    RunState ride(int hertz) {
        engine::World game;  // a run starts on a fresh clock, as a started game does
        engine::Random::initState(7);
        game.loadSceneNow("village_day");
        DataController::instance()->setSelectedGameType(GameType::FreeRide);
        DataController::instance()->setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
        engine::InputState throttle;
        throttle.keys = {"up"};
        engine::FixedSteps steps;
        for (int frame = 0; frame < hertz * 8; ++frame) {
            const int due = steps.add(1.0 / hertz);
            steps.take(due);
            for (int i = 0; i < due; ++i) {
                engine::Input::set(throttle);
                game.frame(kFrame, i == due - 1);
            }
        }
        engine::Input::reset();
        RunState s{game.time().frameCount,
                   GameController::carController->transform().localPosition.z,
                   GameController::gameTime(),
                   {}};
        for (const AIController* car : TrafficController::instance()->activeAI)
            s.trafficZ.push_back(car->transform().localPosition.z);
        return s;
    }
};

TEST_F(RideAtARate, ThirtyHertzRidesAsSixty) {
    const RunState sixty = ride(60);
    ASSERT_GT(sixty.bikeZ, 50.0f) << "the bike rode";
    ASSERT_FALSE(sixty.trafficZ.empty());
    EXPECT_EQ(ride(30), sixty);
}

TEST_F(RideAtARate, OneHundredFortyFourHertzRidesAsSixty) {
    const RunState sixty = ride(60);
    EXPECT_EQ(ride(144), sixty);
}

}  // namespace
