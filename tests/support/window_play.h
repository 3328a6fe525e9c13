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

// Xvfb is on this machine (onVirtualScreen can run).
bool haveVirtualScreen();
// Xvfb and xdotool are on this machine.
bool haveWindowTools();
// The shell command that runs `command` on an X server of its own with a screen of `screen` (WxH).
std::string onVirtualScreen(const std::string& screen, const std::string& command);
// Starts the game with `gameArgs` (its output to `log`, its log file in dir/state), runs `clicks` (bash;
// `$log` names the game's log) and waits for the game; returns the shell's status (not 0 when a wait timed
// out; the game is ended then).
// A slow machine steps the game slower than the clock, so the script waits for the game, never for the clock:
//   w TEXT [COUNT [SECONDS]]  until the game's log holds TEXT COUNT times (after 60 s unless told, it times out);
//   m TEXT [MORE [SECONDS]]   until it holds TEXT MORE times more than now;
//   f FRAMES [SECONDS]        until the game has stepped at least FRAMES more frames (up to 30 more), counted
//                             by a picture of the window it writes to dir/frame_clock.png every 30 frames
//                             through the first five minutes of game time (or to --frames);
//   c X Y [FRAMES]            clicks there, then waits FRAMES frames (60 unless told).
int playInWindow(const std::string& gameArgs, const std::string& clicks, const std::filesystem::path& dir,
                 const std::filesystem::path& log, const std::string& screen = "1280x720");

}  // namespace test
