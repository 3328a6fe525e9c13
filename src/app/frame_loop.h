#pragma once
// The two ways the game runs: headless (fixed steps, as fast as possible) and in a window.
#include "app/options.h"

namespace engine {
class World;
}

namespace app {

// Both return the process exit code.
int runHeadless(engine::World& world, const Options& options);
int runWindow(engine::World& world, const Options& options);

}  // namespace app
