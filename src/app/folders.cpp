/*
 * Works out the per-user folders from the environment anew on each call; it creates no folder.
 */
#include "app/folders.h"

#include <cstdlib>

namespace app {

namespace {
std::filesystem::path xdg(const char* variable, const char* fallback) {
    const char* v = std::getenv(variable);
    // An empty or relative value counts as unset, and without HOME the path starts at the working
    // directory.
    if (v && *v && std::filesystem::path(v).is_absolute()) return std::filesystem::path(v) / "lanesplit";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback / "lanesplit";
}
}  // namespace

std::filesystem::path dataFolder() { return xdg("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path stateFolder() { return xdg("XDG_STATE_HOME", ".local/state"); }

}  // namespace app
