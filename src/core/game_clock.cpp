/*
 * Supplies the current time from the system or platform clock, with optional pinned values
 * replacing the device and local readings.
 */
#include "core/game_clock.h"

#include "engine/platform/platform.h"

using namespace std::chrono;

namespace game_clock {
namespace {
std::optional<sys_time<nanoseconds>> pinnedUtc;
std::optional<GameDate> pinnedLocal;
}  // namespace

sys_time<nanoseconds> deviceUtcNow() {
    return pinnedUtc ? *pinnedUtc : time_point_cast<nanoseconds>(system_clock::now());
}

// Reads the platform clock directly, so neither pin affects it.
sys_seconds trustedUtcNow() { return floor<seconds>(engine::Platform::current().clock.nowUtc()); }

GameDate trustedLocalNow() { return pinnedLocal ? *pinnedLocal : engine::Platform::current().clock.nowLocal(); }

// Passing an empty optional lifts the pin.
void pinDeviceUtc(std::optional<sys_time<nanoseconds>> t) { pinnedUtc = t; }
void pinTrustedLocal(std::optional<GameDate> t) { pinnedLocal = t; }

}  // namespace game_clock
