#include "headless_ride.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace bench {

double HeadlessRide::km() const {
    const auto at = result.find(" distance ");
    return at == std::string::npos ? 0.0 : std::stod(result.substr(at + 10));
}

HeadlessRide rideHeadless(const std::vector<std::string>& extra) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto profile = dir / "lanesplit-ride-bench.db";
    const auto output = dir / "lanesplit-ride-bench.out";
    std::filesystem::remove(profile);
    std::vector<std::string> args{LANESPLIT_BINARY_DIR "/lanesplit", "--headless", "--profile", profile.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    HeadlessRide ride;
    const auto began = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    ride.ok = started && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ride.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ride.peakKb = usage.ru_maxrss;
    std::getline(std::ifstream(output), ride.result);
    std::filesystem::remove(profile);
    std::filesystem::remove(output);
    return ride;
}

}  // namespace bench
