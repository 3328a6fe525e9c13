#pragma once
// Ctrl-C and SIGTERM end the game through its normal quit (profile saved, log flushed, exit 0)
// in the window and headless alike.
namespace app {

void watchQuitSignals();  // after SDL is up: SDL installs handlers of its own
bool quitSignalled();

}  // namespace app
