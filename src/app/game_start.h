#pragma once
// What the game needs before its first scene, once the profile is open: the credential store,
// the shipped catalogues, templates and scenes, then the first scene.
#include <string>

namespace engine {
class World;
}

namespace app {

// Starts parsing the shipped files the start reads on worker threads, while the main thread
// opens SDL and the profile; their loaders take them from there (errors still stop the start).
void prefetchStartContent();

// Opens `firstScene`: the loader for a player, the menu when a run is started at once.
// Throws (a content error naming file and entry) when a shipped data file is broken.
void startGame(engine::World& world, const std::string& firstScene);

}  // namespace app
