#pragma once
// Starts a chosen run from the menu scene, as the menus would: the choice is stored as the
// player's selection and the level's run scene loads at the end of the frame.
#include "app/run_choice.h"

namespace engine {
class World;
}

namespace app {

// False (logged) when the scene has no player data to store the choice in.
bool startRun(engine::World& world, const RunChoice& choice);

}  // namespace app
