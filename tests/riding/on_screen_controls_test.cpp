/*
 * Sends pointer events to bound interface elements and reads the result from the static input
 * state that riding code uses. Each test binds its controls, then presses, moves and releases by
 * pointer id, checking the flags in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui_fixture.h"
#include "ride_state.h"
#include "riding/input_controller.h"
#include "riding/on_screen_controls.h"

namespace {

// The mouse on the on-screen controls, through the interface's own pointer dispatch.
class OnScreenControls : public ::testing::Test {
protected:
    UiWorld ui;
    // Clears the static controls before each test, since a pressed flag would otherwise carry over
    // from the one before.
    RideState rideState;
    engine::ui::EventSystem events{ui.world};
    InputController& input = ui.world.createObject("input")->addComponent<InputController>();

    engine::Object* control(const char* name, glm::vec2 pos, OnScreenControl which) {
        engine::Object* o = UiWorld::element(ui.root, name, pos, {100, 100});
        o->addComponent<engine::ui::Image>();
        bindOnScreenControl(*o, which, input);
        return o;
    }
};

TEST_F(OnScreenControls, PressingGasAndBrakeHoldsThemUntilRelease) {
    control("gas", {1100, 500}, OnScreenControl::Gas);
    control("brake", {80, 500}, OnScreenControl::Brake);
    events.pointerDown(0, {1150, 550});
    EXPECT_TRUE(InputController::isGasPressed);
    // A second pointer id keeps the gas finger down while the brake is pressed, as with two
    // thumbs.
    events.pointerDown(1, {130, 550});
    EXPECT_TRUE(InputController::isBrakePressed);
    events.pointerUp(0, {1150, 550});
    events.pointerUp(1, {130, 550});
    EXPECT_FALSE(InputController::isGasPressed);
    EXPECT_FALSE(InputController::isBrakePressed);
}

TEST_F(OnScreenControls, DraggingTheWheelSteers) {
    input.controlMode = ControlMode::STEERING_WHEEL;
    control("wheel", {540, 500}, OnScreenControl::Wheel);
    events.pointerDown(0, {590, 550});
    EXPECT_TRUE(InputController::isSteerPressed);
    events.pointerMove(0, {600, 550});
    events.pointerMove(0, {632, 550});  // 32 px of 1280 at sensitivity 6: +0.3
    // The bound sits a little under the 0.3 of the last move, so rounding cannot fail it.
    EXPECT_GT(InputController::steeringAngle, 0.25f);
    events.pointerUp(0, {632, 550});
    EXPECT_FALSE(InputController::isSteerPressed);
}

}  // namespace
