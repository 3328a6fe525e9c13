#pragma once
// The intro scene "scenario": the cinematic of data/scenario.json with its overlay (letterbox
// bars, the black screen of its fades, the skip button), the loading cover, the intro's time
// limit and the graphics warm-up that runs before the cinematic.
namespace engine {
class World;
}

// Registers the scene; reads and checks data/scenario.json first (the tiles, bikes and
// traffic it names must be registered already).
void registerScenarioScene();
void buildScenarioScene(engine::World& world);
