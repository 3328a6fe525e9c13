#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "quiet_run.h"

extern char** environ;

namespace {

std::string tempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// The environment with the game's cache folder (its event logs) in a folder of the benchmark's
// own, so the figures depend neither on this machine's history nor on other games running.
// `dummyAudio` gives both programs SDL's dummy audio device. Without sound hardware SDL's ALSA
// back-end polls for a card plugged in every 100 ms, and shutting audio down waits for the poll,
// so with the system's audio both figures move in steps of up to 100 ms with where the exit
// falls between two polls; the dummy device, which opens as a player's would, has no such poll.
std::vector<std::string> benchEnvironment(bool dummyAudio) {
    std::vector<std::string> env{"XDG_CACHE_HOME=" + tempPath("lanesplit-startup-bench-cache")};
    if (dummyAudio) env.emplace_back("SDL_AUDIODRIVER=dummy");
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (!entry.starts_with("XDG_CACHE_HOME=") && !(dummyAudio && entry.starts_with("SDL_AUDIODRIVER=")))
            env.emplace_back(entry);
    }
    return env;
}

// Times the program to its exit, its output thrown away, after one untimed start. For the game
// that start makes the profile, so every timed start is a player's usual one instead of a mix
// with the first start's profile creation in whatever share the iteration count gives it.
void timeRuns(benchmark::State& state, const std::vector<std::string>& args, bool dummyAudio = false) {
    static std::vector<std::string> envs[] = {benchEnvironment(false), benchEnvironment(true)};
    std::vector<std::string>& env = envs[dummyAudio ? 1 : 0];
    const auto start = [&] {
        if (bench::runQuietly(args, "/dev/null", &env).ok) return true;
        state.SkipWithError((args[0] + " failed").c_str());
        return false;
    };
    if (!start()) return;
    for (auto _ : state)
        if (!start()) break;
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
    timeRuns(state, {kGame, "--frames", "1", "--profile", tempPath("lanesplit-window-bench.db")}, state.range(0) != 0);
    std::filesystem::remove(tempPath("lanesplit-window-bench.db"));
}
BENCHMARK(BM_StartupWindowOneFrame)
    ->ArgName("dummy_audio")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The baseline: an SDL window with its renderer and an open audio device, one frame shown.
void BM_StartupBareSdlWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    timeRuns(state, {kBare, "--window"}, state.range(0) != 0);
}
BENCHMARK(BM_StartupBareSdlWindow)
    ->ArgName("dummy_audio")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
