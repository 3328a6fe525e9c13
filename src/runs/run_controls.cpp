/*
 * Loads the run's on-screen controls and ties them to the input controller. addRunControls stores
 * the single buttons in the controller's own fields, then registers one steering and pedal layout
 * per mode, all driven by the tables below. bindToInput is separate: it connects a button of any
 * screen to one of the controller's click handlers.
 */
#include "runs/run_controls.h"

#include <utility>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "riding/input_controller.h"
#include "riding/on_screen_controls.h"

namespace {
// The member pointer names the InputController field that receives the button, so one loop can
// fill them all.
struct Binding {
    const char* name;
    OnScreenControl control;
    engine::Object* InputController::*field;
};
constexpr Binding kBindings[] = {
    {"pause", OnScreenControl::Pause, &InputController::pauseButtonGO},
    {"camera", OnScreenControl::Camera, &InputController::cameraButtonGO},
    {"frontLift", OnScreenControl::FrontLift, &InputController::frontLiftButtonGO},
    {"nitro", OnScreenControl::Nitro, &InputController::nitroButtonGO},
};

// One layout of steering and pedals per control and acceleration mode; the input shows the
// one that matches the player's settings.
struct ModeLayout {
    // Serves both as the object's name under "modes/" in the layout and as the id of the
    // registered mapping.
    const char* id;
    ControlMode controlMode;
    AccelerationMode accelerationMode;
};
// Each of the four control modes appears once per acceleration mode. A pair without a row here, or
// without its object in the layout, gets no mapping.
constexpr ModeLayout kModes[] = {
    {"tiltManual", ControlMode::GYRO, AccelerationMode::MANUEL},
    {"tiltAuto", ControlMode::GYRO, AccelerationMode::AUTO},
    {"wheelManual", ControlMode::STEERING_WHEEL, AccelerationMode::MANUEL},
    {"wheelAuto", ControlMode::STEERING_WHEEL, AccelerationMode::AUTO},
    {"buttonsManual", ControlMode::BUTTONS, AccelerationMode::MANUEL},
    {"buttonsAuto", ControlMode::BUTTONS, AccelerationMode::AUTO},
    {"joystickManual", ControlMode::JOYSTICK, AccelerationMode::MANUEL},
    {"joystickAuto", ControlMode::JOYSTICK, AccelerationMode::AUTO},
};
constexpr std::pair<const char*, OnScreenControl> kModeControls[] = {
    {"gas", OnScreenControl::Gas},          {"brake", OnScreenControl::Brake}, {"left", OnScreenControl::SteerLeft},
    {"right", OnScreenControl::SteerRight}, {"wheel", OnScreenControl::Wheel},
};

engine::ui::Image* imageOf(engine::Object* o) { return o ? o->getComponent<engine::ui::Image>() : nullptr; }

// Elements are optional, so a mode's layout needs to hold only the controls it uses; a missing
// pedal leaves a null image in the mapping. Mappings are appended, so a second call on the same
// input would add them again.
void addModeLayouts(engine::Object& root, InputController& input) {
    for (const ModeLayout& m : kModes) {
        engine::Object* layout = engine::ui::find(root, std::string("modes/") + m.id);
        if (!layout) continue;
        for (const auto& [name, control] : kModeControls)
            if (engine::Object* element = layout->findChild(name)) bindOnScreenControl(*element, control, input);
        input.controlModeMappings.push_back(ControlModeMapping{m.id, m.controlMode, layout, m.accelerationMode,
                                                               imageOf(layout->findChild("gas")),
                                                               imageOf(layout->findChild("brake"))});
    }
}
}  // namespace

void bindToInput(engine::Object* button, void (InputController::*click)(), engine::Event<>& event) {
    auto* b = button ? button->getComponent<engine::ui::Button>() : nullptr;
    if (!b) return;
    // The input is looked up at each click, not when binding, so the button follows whichever
    // instance exists then. The event is held by reference and must outlive the button.
    b->onClick.add([click, &event] {
        if (InputController* input = InputController::instance())
            (input->*click)();
        else
            event.raise();
    });
}

void addRunControls(engine::World& world, InputController& input) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/run_controls.json");
    for (const Binding& b : kBindings)
        if (engine::Object* button = engine::ui::find(*root, b.name)) {
            // Writes through the member pointer: the "nitro" row sets input.nitroButtonGO. A
            // button absent from the layout leaves its field untouched.
            input.*b.field = button;
            bindOnScreenControl(*button, b.control, input);
        }
    addModeLayouts(*root, input);
}
