#include <spawn.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

std::string tempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// The environment with the game's cache folder (its event logs) in a folder of the benchmark's
// own, so the figures depend neither on this machine's history nor on other games running.
std::vector<std::string> benchEnvironment() {
    const std::string cache = "XDG_CACHE_HOME=" + tempPath("lanesplit-startup-bench-cache");
    std::vector<std::string> env{cache};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("XDG_CACHE_HOME=")) env.emplace_back(*e);
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Starts a program with its output thrown away and waits for it; false when it fails.
bool runQuietly(std::vector<std::string> args) {
    static std::vector<std::string> env = benchEnvironment();
    static const std::vector<char*> envp = pointers(env);
    const std::vector<char*> argv = pointers(args);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (!runQuietly(args)) {
            state.SkipWithError((args[0] + " failed").c_str());
            break;
        }
}

const std::string kGame = LANESPLIT_BINARY_DIR "/lanesplit";
const std::string kBare = LANESPLIT_BINARY_DIR "/lanesplit_bare_sdl_start";

// Start-up of `lanesplit --headless --frames 1` to its exit (goal: at most 2 times the bare start).
void BM_StartupHeadlessOneFrame(benchmark::State& state) {
    timeRuns(state, {kGame, "--headless", "--frames", "1", "--profile", tempPath("lanesplit-startup-bench.db")});
    std::filesystem::remove(tempPath("lanesplit-startup-bench.db"));
}
BENCHMARK(BM_StartupHeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: SDL started, an off-screen software renderer cleared once, and the exit.
void BM_StartupBareSdlHeadless(benchmark::State& state) { timeRuns(state, {kBare}); }
BENCHMARK(BM_StartupBareSdlHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window to its first frame and exit (goal: at most 1.1 times the bare window start);
// needs a display.
void BM_StartupWindowOneFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    timeRuns(state, {kGame, "--frames", "1", "--profile", tempPath("lanesplit-window-bench.db")});
    std::filesystem::remove(tempPath("lanesplit-window-bench.db"));
}
BENCHMARK(BM_StartupWindowOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: an SDL window with its renderer and an open audio device, one frame shown.
void BM_StartupBareSdlWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    timeRuns(state, {kBare, "--window"});
}
BENCHMARK(BM_StartupBareSdlWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
