#pragma once
// Start-up hooks that parts of the program register for themselves (from a static
// initialiser), so nothing has to call them: each world runs them around its first scene
// load, the "before" ones ahead of building it and the "after" ones once it is built.
//   const bool registered = engine::LoadHooks::add(engine::LoadPhase::AfterFirstScene, &App::Init);
#include <functional>

namespace engine {

enum class LoadPhase { BeforeFirstScene, AfterFirstScene };

struct LoadHooks {
    // Returns true, so that a namespace-scope constant can register a hook.
    static bool add(LoadPhase phase, std::function<void()> hook);
    static void run(LoadPhase phase);
};

}  // namespace engine
