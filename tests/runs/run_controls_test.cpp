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
#include "engine/ui/event_system.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "riding/input_controller.h"
#include "riding/traffic_content.h"
#include "runs/game_controller.h"
#include "runs/run_scenes.h"

namespace {

using GC = GameController;

// Brings a city run at night to the point where it accepts input. The camera starts at HOOD so
// that one click has a known result.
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
    // Stops here if the run has not started, because the checks below assume a running game.
    ASSERT_EQ(GC::gameStatus(), GameStatus::INGAME);
    InputController* input = InputController::instance();
    ASSERT_TRUE(input);
    // Compares object identity: the button found by its path in the scene must be the very one the
    // controller listens to.
    EXPECT_EQ(input->pauseButtonGO, world.find("RunControls/pause"));

    engine::ui::click(world, "RunControls/camera");
    EXPECT_EQ(DataController::instance()->cameraMode(), CameraMode::FRONT) << "hood, then front";

    engine::ui::click(world, "RunControls/pause");
    // The paused status and the zero time scale are read after one frame, while the camera click
    // above is checked at once.
    world.frame(kFrame);
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED);
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

// Gives the screen point at which a pointer hits the widget. ASSERT macros need a void function,
// so a missing path is recorded with EXPECT and a default point is returned.
glm::vec2 centreOf(engine::World& world, const char* path) {
    engine::Object* o = world.find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    return engine::ui::screenRect(*o).center();
}

// Exactly one child of the modes object may be active, the one named after the control and
// acceleration mode. No frame runs between the setters and the check, so the switch has to happen
// immediately.
TEST_F(RunControls, EachControlModeShowsItsOwnSteeringAndPedals) {
    const struct {
        ControlMode control;
        AccelerationMode acceleration;
        const char* shown;
    } cases[] = {
        {ControlMode::BUTTONS, AccelerationMode::MANUEL, "buttonsManual"},
        {ControlMode::STEERING_WHEEL, AccelerationMode::AUTO, "wheelAuto"},
        {ControlMode::JOYSTICK, AccelerationMode::MANUEL, "joystickManual"},
    };
    for (const auto& c : cases) {
        DataController::instance()->setControlMode(c.control);
        DataController::instance()->setAccelerationMode(c.acceleration);
        for (const auto& layout : world.find("RunControls/modes")->children())
            EXPECT_EQ(layout->activeSelf(), layout->name == c.shown) << c.shown << " vs " << layout->name;
    }
}

// Sends real pointer events through the event system, always as pointer 0, so each press is
// released before the next widget is used. No acceleration mode is set here: the paths rely on the
// manual layouts being the active ones.
TEST_F(RunControls, TheMouseSteersWithTheButtonsAndTheWheel) {
    engine::ui::EventSystem pointers(world);
    DataController::instance()->setControlMode(ControlMode::BUTTONS);
    const glm::vec2 left = centreOf(world, "RunControls/modes/buttonsManual/left");
    pointers.pointerDown(0, left);
    run(0.3f);
    EXPECT_LT(InputController::steeringAngle, 0.0f) << "held left steers left";
    pointers.pointerUp(0, left);
    // Leaves time after the release, so that the negative angle of the held button does not run
    // into the wheel check.
    run(1.0f);

    DataController::instance()->setControlMode(ControlMode::STEERING_WHEEL);
    const glm::vec2 wheel = centreOf(world, "RunControls/modes/wheelManual/wheel");
    pointers.pointerDown(0, wheel);
    // The drag starts at the wheel's centre and goes 120 units to the right, which must give a
    // positive angle after one frame.
    pointers.pointerMove(0, wheel + glm::vec2(120, 0));
    world.frame(kFrame);
    EXPECT_GT(InputController::steeringAngle, 0.0f) << "dragging the wheel right steers right";
    pointers.pointerUp(0, wheel + glm::vec2(120, 0));

    const glm::vec2 gas = centreOf(world, "RunControls/modes/wheelManual/gas");
    pointers.pointerDown(0, gas);
    world.frame(kFrame);
    EXPECT_TRUE(InputController::isGasPressed);
    pointers.pointerUp(0, gas);
    // The pedal state is read after a frame for the release as well as for the press, and must not
    // stay set once the pointer is up.
    world.frame(kFrame);
    EXPECT_FALSE(InputController::isGasPressed);
}

}  // namespace
