#pragma once
// The built game in a real 1280x720 window under Xvfb, played with the mouse by a shell
// script of xdotool lines that runs beside it.
#include <filesystem>
#include <string>

namespace test {

// xvfb-run and xdotool are on this machine.
bool haveWindowTools();
// Starts the game with `gameArgs` (its output to `log`), runs `clicks` (bash, with
// `c X Y [SECONDS]` to click and wait, `w TEXT` to wait (up to 60 s) until the game's log
// holds the text) and waits for the game; returns the shell's status.
int playInWindow(const std::string& gameArgs, const std::string& clicks, const std::filesystem::path& dir,
                 const std::filesystem::path& log);

}  // namespace test
