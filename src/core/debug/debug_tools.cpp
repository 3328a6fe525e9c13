/*
 * Starts the debug tools in one call: the console's options and their listener, the debug scenes,
 * and a console button that loads each scene in the table.
 */
#include "core/debug/debug_tools.h"

#include <array>

#include "core/debug/debug_console_link.h"
#include "core/debug/debug_options.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "riding/debug/rider_rig_scenes.h"

namespace {

struct SceneEntry {
    const char* option;
    const char* label;
    const char* scene;
};
constexpr std::array<SceneEntry, 4> kScenes{{
    {"CaptureStudio", "Capture studio", kCaptureStudioScene},
    {"RiderRig", "Rider rig", kRiderRigScene},
    {"RiderRigFullBody", "Rider rig (full body)", kRiderRigFullBodyScene},
    {"MainMenu", "Back to the menu", "mainmenu"},
}};

}  // namespace

void startDebugTools() {
    DebugOptions::OnStartup();
    DebugConsoleLink::Init();
    registerCaptureStudio();
    registerRiderRigScenes();
    engine::DebugConsole& console = engine::Platform::current().debugConsole;
    // Scene buttons get sort numbers 100 to 103, apart from the 0 to 9 that DebugOptions gives its
    // actions.
    int sort = 100;
    for (const SceneEntry& e : kScenes)
        console.add(e.option,
                    [scene = e.scene] {
                        // Checked at the press, not when the button is added: without a running
                        // world or a scene registered under that name, the press does nothing.
                        if (engine::World::exists() && engine::Scenes::has(scene))
                            engine::World::current().loadScene(scene);
                    },
                    "Scenes", {e.label}, {sort++});
}
