// The level's advertising boards follow the player's group in the advertising A/B test.
#include "services/facades/anzu_activator.h"
#include "../runs/run_scene_fixture.h"
#include "engine/scene/camera.h"
#include "services/analytics/analytics.h"

namespace {

// Gathers the boards of every AnzuActivator in the world, then loads the same level twice and
// compares each board's active state with whether a group was pinned. The unpinned load comes
// first, so no pin has been made when it runs.
std::vector<engine::Object*> boards(const engine::World& world) {
    std::vector<engine::Object*> out;
    for (AnzuActivator* activator : world.findObjectsOfType<AnzuActivator>(true))
        for (engine::Object* board : activator->target) out.push_back(board);
    return out;
}

}  // namespace

TEST_F(RunSceneTest, AdvertisingBoardsShowOnlyInTheAdvertisingGroup) {
    for (const bool pinned : {false, true}) {
        if (pinned) Orvantis::Analytics::OverrideGroupForABTest("anzu_v0", 1);  // a tester's pin
        loadRun("village_day", GameType::FreeRide);
        world.frame(kFrame);
        const auto placed = boards(world);
        // With no boards the loop below would compare nothing and still pass, so an empty list
        // ends the test here.
        ASSERT_FALSE(placed.empty());
        for (engine::Object* board : placed) EXPECT_EQ(board->activeSelf(), pinned) << "pinned " << pinned;
        EXPECT_EQ(GameController::IsAnzuActive(), pinned);
        ASSERT_NE(engine::Camera::main(), nullptr);
        EXPECT_NE(engine::Camera::main()->object().getComponent<AnzuCamera>(), nullptr);
    }
}
