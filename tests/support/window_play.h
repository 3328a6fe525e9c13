#pragma once
// The built game in a real window under Xvfb (a 1280x720 screen unless told), played with the mouse by a shell
// script of xdotool lines that runs beside it.
#include <filesystem>
#include <string>

namespace test {

// xvfb-run and xdotool are on this machine.
bool haveWindowTools();
// Starts the game with `gameArgs` (its output to `log`, its log file in dir/state), runs `clicks` (bash, with
// `c X Y [SECONDS]` to click and wait, and `w TEXT [COUNT [SECONDS]]` to wait until the game's
// log holds TEXT COUNT times, so a slow machine waits for the game instead of the clock) and waits
// for the game; returns the shell's status (not 0 when a wait timed out, after 60 s unless told;
// the game is ended then).
int playInWindow(const std::string& gameArgs, const std::string& clicks, const std::filesystem::path& dir,
                 const std::filesystem::path& log, const std::string& screen = "1280x720");

}  // namespace test
