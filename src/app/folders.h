#pragma once
// The XDG folders the shell needs before the engine's own path helpers are in.
#include <filesystem>

namespace app {

std::filesystem::path dataFolder();   // $XDG_DATA_HOME/lanesplit or ~/.local/share/lanesplit
std::filesystem::path stateFolder();  // $XDG_STATE_HOME/lanesplit or ~/.local/state/lanesplit

}  // namespace app
