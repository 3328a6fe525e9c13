#pragma once
// What the game needs before its first scene, once the profile is open: the credential store,
// the shipped catalogues, and the menu scene with the application object.
namespace engine {
class World;
}

namespace app {

// Throws (a content error naming file and entry) when a shipped data file is broken.
void startGame(engine::World& world);

}  // namespace app
