#pragma once
// A clock the player cannot move by changing the device clock: the wall time is read once at
// start and then advanced by the monotonic clock only. Tests inject both sources, or pin the
// time with setNow()/advance().
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class TrustedClock {
public:
    using WallSource = std::function<std::chrono::system_clock::time_point()>;
    using SteadySource = std::function<std::chrono::steady_clock::time_point()>;

    TrustedClock();
    TrustedClock(const WallSource& wall, SteadySource steady);

    std::chrono::system_clock::time_point nowUtc() const;
    // Local date-time: UTC plus the time zone offset at that moment.
    std::chrono::local_seconds nowLocal() const;
    std::int64_t unixSeconds() const;

    // Test hooks: pin the current time, move it on.
    void setNow(std::chrono::system_clock::time_point utc);
    void advance(std::chrono::system_clock::duration by);

private:
    SteadySource steady_;
    std::chrono::system_clock::time_point base_;
    std::chrono::steady_clock::time_point steadyBase_;
    std::chrono::system_clock::duration shift_{0};
};

}  // namespace engine
