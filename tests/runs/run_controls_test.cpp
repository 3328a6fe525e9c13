// The run's on-screen buttons, clicked as the mouse clicks them: pause stops the run, the
// camera button changes the camera, and they are the input controller's own buttons.
#include <gtest/gtest.h>

#include "run_scene_fixture.h"

#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/lookup.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "riding/input_controller.h"
#include "riding/traffic_content.h"
#include "runs/game_controller.h"
#include "runs/run_scenes.h"

namespace {

using GC = GameController;
constexpr float kFrame = RunSceneTest::kFrame;

struct RunControls : RunSceneTest {
    RunControls() {
        world.loadSceneNow("city_night");
        DataController::instance()->setSelectedGameType(GameType::FreeRide);
        DataController::instance()->setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
        DataController::instance()->setCameraMode(CameraMode::HOOD);
        run(2.0f);  // past the countdown
    }
};

TEST_F(RunControls, PauseAndCameraButtonsWork) {
    ASSERT_EQ(GC::gameStatus(), GameStatus::INGAME);
    InputController* input = InputController::instance();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->pauseButtonGO, world.find("RunControls/pause"));

    engine::ui::click(world, "RunControls/camera");
    EXPECT_EQ(DataController::instance()->cameraMode(), CameraMode::FRONT) << "hood, then front";

    engine::ui::click(world, "RunControls/pause");
    world.frame(kFrame);
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED);
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

}  // namespace
