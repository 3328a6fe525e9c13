// The run scene as the game builds it updates in the order written in runUpdateOrder(), not in
// the order the scene creates its objects (it makes the camera before the input, for one).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/sound_controller.h"
#include "riding/ai_controller.h"
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/traffic_controller.h"
#include "run_scene_fixture.h"
#include "runs/in_game_controller.h"

namespace {

struct RunUpdateOrder : RunSceneTest {
    // Where the first behaviour of this type comes in the frame's walk.
    template <class T>
    long place(const std::vector<engine::Behaviour*>& walk) const {
        const auto at = std::ranges::find_if(walk, [](engine::Behaviour* b) { return dynamic_cast<T*>(b) != nullptr; });
        EXPECT_NE(at, walk.end()) << typeid(T).name() << " is not in the run scene";
        return at - walk.begin();
    }
};

TEST_F(RunUpdateOrder, TheRunSceneUpdatesInTheWrittenOrder) {
    loadRun("village_day", GameType::FreeRide);
    run(2.0f);  // the bike, the traffic and the HUD are in the scene by now
    const std::vector<engine::Behaviour*>& walk = world.behavioursInUpdateOrder();
    const engine::UpdateOrder& order = world.updateOrder();

    const std::vector<long> places{place<InputController>(walk),  place<GameController>(walk),
                                   place<CarController>(walk),    place<TrafficController>(walk),
                                   place<AIController>(walk),     place<CameraController>(walk),
                                   place<InGameController>(walk), place<SoundController>(walk)};
    EXPECT_TRUE(std::ranges::is_sorted(places)) << "input, run controller, bike, traffic, cameras, HUD, sound";

    std::vector<int> groups;
    groups.reserve(walk.size());
    for (const engine::Behaviour* b : walk) groups.push_back(order.groupOf(typeid(*b)));
    EXPECT_TRUE(std::ranges::is_sorted(groups)) << "each group whole, in the table's order";
    for (int g = 0; g < order.groupCount(); ++g)
        EXPECT_NE(std::ranges::find(groups, g), groups.end()) << "no object of group '" << order.name(g) << "'";
}

}  // namespace
