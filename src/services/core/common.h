#pragma once
// The save wipe of the debug options: every key of the preferences store and the game's own
// data folder; then the game quits, and what its quit hooks wrote is wiped too. The folder is the game's own, derived
// by the game, never taken from input or a setting.
#include <filesystem>

namespace Orvantis::Common {

// Asks in the message box; "yes" wipes and quits.
void DeleteAllSave();
// The wipe itself, without asking: keys, then the store closed, then the folder; the quit;
// the same wipe again.
void DeleteAllSaveConfirmed();
// The folder the wipe removes: the game's data folder, or none when it is not a safe one
// (empty, a root, not the game's own).
std::filesystem::path persistentDataFolder();

}  // namespace Orvantis::Common
