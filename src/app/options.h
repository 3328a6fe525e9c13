#pragma once
// The command line of the game.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::optional<unsigned> seed;
    std::filesystem::path profile;  // empty: the default file in the data folder
    std::string server = "http://127.0.0.1:8787";
    std::filesystem::path screenshot;
    bool fullscreen = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string run;                              // "GAMETYPE,LEVEL,WEATHER": start that run at once (test aid)
    std::filesystem::path input;                  // a recorded input timeline to play instead of the devices
    bool autopilot = false;                       // the bike rides itself instead of the devices (test aid)
    std::map<long, std::filesystem::path> shots;  // frame number -> PNG written after that frame
    bool timings = false;                         // log where the frames' time goes
    bool debugConsole = false;  // the developer's console and debug scenes (builds with the debug tools)
};

// Either the options or the exit code to leave with (0 after --help, 2 for bad usage;
// the message has already been printed).
std::variant<Options, int> parseOptions(int argc, char** argv);

}  // namespace app
