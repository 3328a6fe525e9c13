#pragma once
// The built game run headless on a fresh profile, as a player would start it from a shell.
#include <string>
#include <vector>

namespace bench {

struct HeadlessRide {
    bool ok = false;  // started and exited with 0
    double seconds = 0;
    long peakKb = 0;
    std::string result;  // the end-result line the game printed
    double km() const;
    // Stopped by --frames while riding; a crash before that ends the run on its results screen.
    bool ridden() const { return result.starts_with("run stopped:"); }
};

// `lanesplit --headless --profile FRESH` with these arguments after it.
HeadlessRide rideHeadless(const std::vector<std::string>& args);

}  // namespace bench
