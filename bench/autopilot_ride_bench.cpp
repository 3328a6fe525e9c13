// The autopilot's free ride run by the built game, as a player would start it from a shell.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "quiet_run.h"

namespace {

// `lanesplit --headless --autopilot` riding a free ride in the City at Night from seed 7,
// start-up included: wall time, its multiple of the ridden time (goal: 1000x real time), peak
// memory and the kilometres the run's end-result line reports.
void headlessAutopilotRide(benchmark::State& state, int minutes) {
    const std::string binary = LANESPLIT_BINARY_DIR "/lanesplit";
    const auto dir = std::filesystem::temp_directory_path();
    const auto profile = dir / "lanesplit-ride-bench.db";
    const auto output = dir / "lanesplit-ride-bench.out";
    const long frames = 60L * 60L * minutes;
    std::vector<std::string> args{
        binary,     "--headless",           "--run",     "FreeRide,City,Night", "--seed", "7", "--autopilot",
        "--frames", std::to_string(frames), "--profile", profile.string()};
    long peakKb = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::filesystem::remove(profile);
        const auto began = std::chrono::steady_clock::now();
        const bench::QuietRun run = bench::runQuietly(args, output);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!run.ok) {
            state.SkipWithError("the run failed");
            break;
        }
        peakKb = std::max(peakKb, run.peakKb);
    }
    std::ifstream result(output);
    const std::string line((std::istreambuf_iterator<char>(result)), std::istreambuf_iterator<char>());
    const auto at = line.find(" distance ");
    state.counters["km"] = at == std::string::npos ? 0.0 : std::stod(line.substr(at + 10));
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["realtime_x"] = seconds > 0 ? 60.0 * minutes / seconds : 0.0;
    state.SetLabel(line.substr(0, line.find('\n')));
    std::filesystem::remove(profile);
    std::filesystem::remove(output);
}

void BM_HeadlessAutopilotRide3Minutes(benchmark::State& state) { headlessAutopilotRide(state, 3); }
BENCHMARK(BM_HeadlessAutopilotRide3Minutes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same for 30 minutes, to show how the cost grows with the run.
void BM_HeadlessAutopilotRide30Minutes(benchmark::State& state) { headlessAutopilotRide(state, 30); }
BENCHMARK(BM_HeadlessAutopilotRide30Minutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
