#pragma once
// The run's on-screen controls for the mouse (or a touch): pause, camera, front lift, nitro,
// and per control mode the steering (buttons or wheel) and pedals, from
// data/ui/run_controls.json, bound to the run's input controller.
#include "engine/core/event.h"

namespace engine {
class World;
class Object;
}  // namespace engine
class InputController;

void addRunControls(engine::World& world, InputController& input);

// A screen's button acts through the input's click handler, like every other button of the
// run; without an input object in the scene it raises the input's event itself.
void bindToInput(engine::Object* button, void (InputController::*click)(), engine::Event<>& event);
