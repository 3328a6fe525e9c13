#pragma once
// The run's on-screen buttons for the mouse (or a touch): pause, camera, front lift and
// nitro, from data/ui/run_controls.json, bound to the run's input controller.
namespace engine {
class World;
}
class InputController;

void addRunControls(engine::World& world, InputController& input);
