/*
 * Computes the time as the wall time read at construction, plus the steady time elapsed since,
 * plus a shift that only setNow() and advance() change.
 */
#include "engine/platform/trusted_clock.h"

#include <ctime>

namespace engine {

TrustedClock::TrustedClock()
    : TrustedClock([] { return std::chrono::system_clock::now(); }, [] { return std::chrono::steady_clock::now(); }) {}

TrustedClock::TrustedClock(const WallSource& wall, SteadySource steady)
    : steady_(std::move(steady)), base_(wall()), steadyBase_(steady_()) {}

std::chrono::system_clock::time_point TrustedClock::nowUtc() const {
    return base_ + shift_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(steady_() - steadyBase_);
}

std::chrono::local_seconds TrustedClock::nowLocal() const {
    const auto utc = std::chrono::floor<std::chrono::seconds>(nowUtc());
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_gmtoff is the zone's offset in seconds at that moment, daylight saving included.
    return std::chrono::local_seconds(utc.time_since_epoch() + std::chrono::seconds(tm.tm_gmtoff));
}

std::int64_t TrustedClock::unixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(nowUtc().time_since_epoch()).count();
}

// nowUtc() already contains the old shift, so only the difference is added: at 100 with shift 10,
// setNow(150) makes the shift 60.
void TrustedClock::setNow(std::chrono::system_clock::time_point utc) { shift_ += utc - nowUtc(); }

void TrustedClock::advance(std::chrono::system_clock::duration by) { shift_ += by; }

}  // namespace engine
