#include <spawn.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Start-up of `lanesplit --headless --frames 1` to its exit (goal: under 300 ms).
void BM_StartupHeadlessOneFrame(benchmark::State& state) {
    const std::string binary = LANESPLIT_BINARY_DIR "/lanesplit";
    const auto profile = std::filesystem::temp_directory_path() / "lanesplit-startup-bench.db";
    std::vector<std::string> args{binary, "--headless", "--frames", "1", "--profile", profile.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start lanesplit");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("lanesplit failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove(profile);
}
BENCHMARK(BM_StartupHeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
