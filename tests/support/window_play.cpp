#include "support/window_play.h"

#include <cstdlib>
#include <fstream>

namespace test {

namespace {
bool have(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}
}  // namespace

bool haveWindowTools() { return have("xvfb-run") && have("xdotool"); }

int playInWindow(const std::string& gameArgs, const std::string& clicks, const std::filesystem::path& dir,
                 const std::filesystem::path& log, const std::string& screen) {
    const auto script = dir / "play.sh";
    {
        std::ofstream out(script);
        // The game's own log file stays in the test's folder.
        out << "#!/bin/bash\nexport " << kWindowGameEnv << " XDG_STATE_HOME='" << (dir / "state").string() << "'\n"
            << "log='" << log.string() << "'\n"
            << LANESPLIT_BINARY_DIR "/lanesplit " << gameArgs << " >" << log.string() << " 2>&1 &\ngame=$!\n"
            << "c() { xdotool mousemove $1 $2 click 1; sleep ${3:-1}; }\n"
            << R"(w() { for i in $(seq $(( ${3:-60} * 10 ))); do [ "$(grep -cF -- "$1" ')" << log.string()
            << R"sh(')" -ge "${2:-1}" ] && return 0; sleep 0.1; done; )sh"
               R"(echo "timed out waiting for $1 ${2:-1} times; the game's log:" >&2; cat ')"
            << log.string() << "' >&2; kill -TERM $game; wait $game; exit 3; }\n"
            << R"(m() { w "$1" $(( $(grep -cF -- "$1" ')" << log.string() << "') + ${2:-1} )) ${3:-60}; }\n"
            << clicks << "\nwait $game\n";
    }
    return std::system(("xvfb-run -a -s '-screen 0 " + screen + "x24' bash " + script.string()).c_str());
}

}  // namespace test
