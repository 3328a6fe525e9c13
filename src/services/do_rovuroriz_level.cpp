// Level start and result of the analytics facade.
#include <chrono>
#include <cmath>

#include "engine/platform/platform.h"
#include "services/do_rovuroriz.h"

namespace {
// Real time when the last level started; the result measures its duration from here.
std::chrono::steady_clock::time_point g_levelStart = std::chrono::steady_clock::now();
}  // namespace

void DORovuroriz::LogLevelStart(const std::string& level_type, bool tutorial) {
    g_levelStart = std::chrono::steady_clock::now();
    engine::Platform::current().analytics.record(
        "level_start", {{"level_type", level_type},
                        {"tutorial", tutorial ? "true" : "false"},
                        {"level_id", std::to_string(analyticsLevelID())}});
}

void DORovuroriz::LogLevelResult(bool isSuccess) {
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - g_levelStart;
    const long seconds = std::lround(std::nearbyint(since.count()));
    engine::Platform::current().analytics.record(
        isSuccess ? "level_success" : "level_failed",
        {{"level_id", std::to_string(analyticsLevelID())}, {"level_duration", std::to_string(seconds)}});
}
