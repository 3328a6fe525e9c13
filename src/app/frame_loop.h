#pragma once
// The two ways the game runs: headless (fixed steps, as fast as possible) and in a window.
#include <optional>

#include "app/options.h"
#include "engine/input/input_timeline.h"

namespace engine {
class World;
}

namespace app {

// Both step the game in fixed 1/60 s steps (the window from an accumulator of real time), play
// the recording when there is one, end at --frames, a quit or Ctrl-C/SIGTERM, and return the
// process exit code.
int runHeadless(engine::World& world, const Options& options, std::optional<engine::InputTimeline> script);
int runWindow(engine::World& world, const Options& options, std::optional<engine::InputTimeline> script);

}  // namespace app
