#include "runs/run_controls.h"

#include <utility>

#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "riding/input_controller.h"
#include "riding/on_screen_controls.h"

namespace {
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
}  // namespace

void addRunControls(engine::World& world, InputController& input) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/run_controls.json");
    for (const Binding& b : kBindings)
        if (engine::Object* button = engine::ui::find(*root, b.name)) {
            input.*b.field = button;
            bindOnScreenControl(*button, b.control, input);
        }
}
