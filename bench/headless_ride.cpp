/*
 * Runs the game as a child process through runQuietly and turns its exit status, memory use and
 * first output line into a HeadlessRide.
 */
#include "headless_ride.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>

#include "quiet_run.h"

namespace bench {

// The searched text is 10 characters long, so at + 10 is where the number starts: " distance 3.2"
// gives 3.2. A line without it gives 0.
double HeadlessRide::km() const {
    const auto at = result.find(" distance ");
    return at == std::string::npos ? 0.0 : std::stod(result.substr(at + 10));
}

HeadlessRide rideHeadless(const std::vector<std::string>& extra) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto profile = dir / "lanesplit-ride-bench.db";
    const auto output = dir / "lanesplit-ride-bench.out";
    // A profile left by an interrupted run would otherwise be ridden on.
    std::filesystem::remove(profile);
    std::vector<std::string> args{LANESPLIT_BINARY_DIR "/lanesplit", "--headless", "--profile", profile.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    HeadlessRide ride;
    const auto began = std::chrono::steady_clock::now();
    const QuietRun run = runQuietly(std::move(args), output);
    ride.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ride.ok = run.ok;
    ride.peakKb = run.peakKb;
    // With no output the result stays empty, so ridden() is false.
    std::getline(std::ifstream(output), ride.result);
    std::filesystem::remove(profile);
    std::filesystem::remove(output);
    return ride;
}

}  // namespace bench
