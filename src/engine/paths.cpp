#include "engine/paths.h"

#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine::paths {
namespace {

std::filesystem::path homeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    return std::filesystem::temp_directory_path();
}

// XDG says a relative value is invalid and must be ignored.
std::filesystem::path appDir(const char* variable, const std::filesystem::path& fallbackUnderHome) {
    std::filesystem::path base;
    const char* value = std::getenv(variable);
    if (value && *value && std::filesystem::path(value).is_absolute())
        base = value;
    else
        base = homeDir() / fallbackUnderHome;
    auto dir = base / "lanesplit";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) spdlog::error("cannot create folder {}: {}", dir.string(), error.message());
    // The profile, the credentials and the log are the player's own.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, error);
    return dir;
}

}  // namespace

std::filesystem::path dataDir() { return appDir("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path stateDir() { return appDir("XDG_STATE_HOME", ".local/state"); }
std::filesystem::path cacheDir() { return appDir("XDG_CACHE_HOME", ".cache"); }

}  // namespace engine::paths
