#include "support/window_play.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace test {

namespace {
bool have(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// The game's frame clock for the script: a picture of the window every kClockFrames frames, all to
// one file, each logged. Its frames lie halfway between the tests' own round-numbered pictures.
constexpr int kClockFrames = 30;
constexpr int kClockFirst = kClockFrames / 2;
constexpr int kClockLast = 5 * 60 * 60;  // five minutes of game time

std::string clockShots(const std::string& gameArgs, const std::filesystem::path& picture) {
    int last = kClockLast;
    std::smatch frames;
    if (std::regex_search(gameArgs, frames, std::regex(R"(--frames\s+(\d+))")))
        last = std::min(last, std::stoi(frames[1]));  // a picture past --frames is refused
    std::string shots;
    for (int f = kClockFirst; f <= last; f += kClockFrames)
        shots += " --shot " + std::to_string(f) + ":" + picture.string();
    return shots;
}
}  // namespace

bool haveVirtualScreen() { return have("Xvfb"); }
bool haveWindowTools() { return haveVirtualScreen() && have("xdotool"); }

std::string onVirtualScreen(const std::string& screen, const std::string& command) {
    return std::string(LANESPLIT_DATA_DIR "/../scripts/virtual-screen ") + screen + " " + command;
}

int playInWindow(const std::string& gameArgs, const std::string& clicks, const std::filesystem::path& dir,
                 const std::filesystem::path& log, const std::string& screen) {
    const auto script = dir / "play.sh";
    const auto clock = dir / "frame_clock.png";
    {
        std::ofstream out(script);
        // The game's own log file stays in the test's folder; the clock's pictures come first, so a
        // test's own picture of the same frame wins.
        out << "#!/bin/bash\nexport " << kWindowGameEnv << " XDG_STATE_HOME='" << (dir / "state").string() << "'\n"
            << "log='" << log.string() << "'\n"
            << LANESPLIT_BINARY_DIR "/lanesplit" << clockShots(gameArgs, clock) << " " << gameArgs
            << " >\"$log\" 2>&1 &\ngame=$!\n"
            << R"sh(w() { for i in $(seq $(( ${3:-60} * 10 ))); do [ "$(grep -cF -- "$1" "$log")" -ge "${2:-1}" ] )sh"
               R"sh(&& return 0; sleep 0.1; done; echo "timed out waiting for $1 ${2:-1} times; the game's log:" >&2; )sh"
               R"sh(cat "$log" >&2; kill -TERM $game; wait $game; exit 3; })sh"
               "\n"
            << R"sh(m() { w "$1" $(( $(grep -cF -- "$1" "$log") + ${2:-1} )) ${3:-60}; })sh"
               "\n"
            // One more tick than the frames span, as the last one may have been just before the call;
            // a slow machine gets a second of wall time for every 10 frames beyond the first minute.
            << "f() { m 'written to " << clock.string() << "' $(( ($1 + " << kClockFrames - 1 << ") / " << kClockFrames
            << " + 1 )) ${2:-$(( 60 + $1 / 10 ))}; }\n"
            << "c() { xdotool mousemove $1 $2 click 1; f ${3:-60}; }\n"
            << clicks << "\nwait $game\n";
    }
    return std::system(onVirtualScreen(screen, "bash " + script.string()).c_str());
}

}  // namespace test
