/*
 * Answers device queries from Linux system calls and /proc, with a fixed fallback where a query
 * fails; only the random source throws, since its callers must not get partly filled bytes.
 */
#include "engine/platform/device_info.h"

#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace engine {

std::vector<std::uint8_t> secureRandomBytes(std::size_t n) {
    std::vector<std::uint8_t> out(n);
    std::size_t got = 0;
    while (got < n) {
        // getrandom may deliver fewer bytes than asked, so each pass continues after those already
        // received.
        const ssize_t r = getrandom(out.data() + got, n - got, 0);
        if (r < 0) {
            // A signal interrupted the call before any bytes arrived; try again.
            if (errno == EINTR) continue;
            throw std::runtime_error("no secure random source");
        }
        got += static_cast<std::size_t>(r);
    }
    return out;
}

std::string DeviceInfo::osVersion() const {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::deviceModel() const {
    utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string(u.machine) + " desktop";
}

int DeviceInfo::systemMemoryMB() const {
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying so the byte count fits: 4194304 pages of 4096 bytes give 16384
    // MB.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024LL * 1024));
}

// hardware_concurrency() may return 0 when the count is unknown.
int DeviceInfo::processorCount() const { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// 8192 MB of system memory gives 2048, 32768 MB is capped at 4096, and unknown memory (0) stays 0.
int DeviceInfo::graphicsMemoryMB() const { return std::min(4096, systemMemoryMB() / 4); }

int DeviceInfo::processorFrequencyMHz() const {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (!line.starts_with("cpu MHz")) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) break;
        try {
            // Only the first matching line is read; stod skips the space after the colon, and the
            // cast drops the fraction.
            return static_cast<int>(std::stod(line.substr(colon + 1)));
        } catch (const std::exception&) {
            break;
        }
    }
    return 0;
}

}  // namespace engine
