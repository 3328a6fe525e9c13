#pragma once
// The XDG folders of the game, created on first use.
#include <filesystem>

namespace engine::paths {

// $XDG_DATA_HOME/lanesplit or ~/.local/share/lanesplit: the profile and the credential fallback.
std::filesystem::path dataDir();
// $XDG_STATE_HOME/lanesplit or ~/.local/state/lanesplit: logs.
std::filesystem::path stateDir();
// $XDG_CACHE_HOME/lanesplit or ~/.cache/lanesplit: downloaded pictures.
std::filesystem::path cacheDir();

}  // namespace engine::paths
