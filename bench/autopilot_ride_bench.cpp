// The autopilot's free ride run by the built game, as a player would start it from a shell.
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "headless_ride.h"

namespace {

// `lanesplit --headless --autopilot` riding a free ride in the City at Night from seed 7,
// start-up included: wall time, its multiple of the ridden time (goal: 1000x real time), peak
// memory and the kilometres the run's end-result line reports. A ride that crashes before its
// last frame measures the results screen, not the ride: that is an error.
void headlessAutopilotRide(benchmark::State& state, int minutes) {
    const long frames = 60L * 60L * minutes;
    bench::HeadlessRide ride;
    long peakKb = 0;
    for (auto _ : state) {
        ride = bench::rideHeadless(
            {"--run", "FreeRide,City,Night", "--seed", "7", "--autopilot", "--frames", std::to_string(frames)});
        if (!ride.ok) {
            state.SkipWithError("the run failed");
            return;
        }
        if (!ride.ridden()) {
            state.SkipWithError(("the ride ended before its last frame: " + ride.result).c_str());
            return;
        }
        peakKb = std::max(peakKb, ride.peakKb);
    }
    state.counters["km"] = ride.km();
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["realtime_x"] = ride.seconds > 0 ? 60.0 * minutes / ride.seconds : 0.0;
    state.SetLabel(ride.result);
}

void BM_HeadlessAutopilotRide3Minutes(benchmark::State& state) { headlessAutopilotRide(state, 3); }
BENCHMARK(BM_HeadlessAutopilotRide3Minutes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same for 30 minutes, to show how the cost grows with the run.
void BM_HeadlessAutopilotRide30Minutes(benchmark::State& state) { headlessAutopilotRide(state, 30); }
BENCHMARK(BM_HeadlessAutopilotRide30Minutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
