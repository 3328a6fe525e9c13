#include "support/window_play.h"

#include <cstdlib>
#include <fstream>

namespace test {

namespace {
bool have(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0; }
}  // namespace

bool haveWindowTools() { return have("xvfb-run") && have("xdotool"); }

int playInWindow(const std::string& gameArgs, const std::string& clicks, const std::filesystem::path& dir,
                 const std::filesystem::path& log) {
    const auto script = dir / "play.sh";
    {
        std::ofstream out(script);
        out << "#!/bin/bash\nexport SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}\n"
            << LANESPLIT_BINARY_DIR "/lanesplit " << gameArgs << " >" << log.string() << " 2>&1 &\ngame=$!\n"
            << "c() { xdotool mousemove $1 $2 click 1; sleep ${3:-1}; }\n"
            << "w() { for i in $(seq 600); do grep -qF -- \"$1\" " << log.string()
            << " && return 0; sleep 0.1; done; echo \"timed out waiting for $1\" >&2; }\n"
            << clicks << "\nwait $game\n";
    }
    return std::system(("xvfb-run -a -s '-screen 0 1280x720x24' bash " + script.string()).c_str());
}

}  // namespace test
