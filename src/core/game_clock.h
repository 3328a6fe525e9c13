#pragma once
// The clocks the profile reads: the device clock in UTC, and the clock that ignores changes
// of the device clock, in local time. Tests pin either one.
#include <chrono>
#include <optional>

#include "core/date_text.h"

namespace game_clock {

std::chrono::sys_time<std::chrono::nanoseconds> deviceUtcNow();
GameDate trustedLocalNow();
std::chrono::sys_seconds trustedUtcNow();

void pinDeviceUtc(std::optional<std::chrono::sys_time<std::chrono::nanoseconds>> t);
void pinTrustedLocal(std::optional<GameDate> t);

}  // namespace game_clock
