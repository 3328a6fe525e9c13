#pragma once
// The built game in a real window under Xvfb (a 1280x720 screen unless told), played with the mouse by a shell
// script of xdotool lines that runs beside it.
#include <filesystem>
#include <string>

namespace test {

// What a game on the X display runs with, as shell assignments (after `env` or `export`): no sound
// device, and in sanitizer builds no leak check at exit. The display stack (Mesa's GL drivers, X11,
// D-Bus) unloads its libraries before the leak check runs, so what it keeps to the end is reported
// from "<unknown module>", where no suppression can match; our own code is leak-checked by every
// test that runs without a display.
inline constexpr const char* kWindowGameEnv =
    "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"";

// xvfb-run and xdotool are on this machine.
bool haveWindowTools();
// Starts the game with `gameArgs` (its output to `log`, its log file in dir/state), runs `clicks` (bash, with
// `c X Y [SECONDS]` to click and wait, and `w TEXT [COUNT [SECONDS]]` to wait until the game's
// log holds TEXT COUNT times, so a slow machine waits for the game instead of the clock; `m TEXT
// [MORE [SECONDS]]` to wait until it holds TEXT MORE times more than now; `$log` names the game's
// log) and waits
// for the game; returns the shell's status (not 0 when a wait timed out, after 60 s unless told;
// the game is ended then).
int playInWindow(const std::string& gameArgs, const std::string& clicks, const std::filesystem::path& dir,
                 const std::filesystem::path& log, const std::string& screen = "1280x720");

}  // namespace test
