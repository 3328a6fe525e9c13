#include "core/game_clock.h"

#include <ctime>

using namespace std::chrono;

namespace game_clock {
namespace {
std::optional<sys_time<nanoseconds>> pinnedUtc;
std::optional<GameDate> pinnedLocal;

GameDate toLocal(sys_seconds t) {
    const std::time_t tt = system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return makeDate(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday),
                    tm.tm_hour, tm.tm_min, tm.tm_sec);
}
}  // namespace

sys_time<nanoseconds> deviceUtcNow() { return pinnedUtc ? *pinnedUtc : time_point_cast<nanoseconds>(system_clock::now()); }

// The monotonic clock carries the trusted time forward from the first reading, so moving the
// device clock later in the process does not move it.
sys_seconds trustedUtcNow() {
    static const auto baseWall = system_clock::now();
    static const auto baseSteady = steady_clock::now();
    return floor<seconds>(baseWall + duration_cast<system_clock::duration>(steady_clock::now() - baseSteady));
}

GameDate trustedLocalNow() { return pinnedLocal ? *pinnedLocal : toLocal(trustedUtcNow()); }

void pinDeviceUtc(std::optional<sys_time<nanoseconds>> t) { pinnedUtc = t; }
void pinTrustedLocal(std::optional<GameDate> t) { pinnedLocal = t; }

}  // namespace game_clock
