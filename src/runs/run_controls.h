#pragma once
// The run's on-screen controls for the mouse (or a touch): pause, camera, front lift, nitro,
// and per control mode the steering (buttons or wheel) and pedals, from
// data/ui/run_controls.json, bound to the run's input controller.
namespace engine {
class World;
}
class InputController;

void addRunControls(engine::World& world, InputController& input);
