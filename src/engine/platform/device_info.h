#pragma once
// Device queries. The local implementation reads the running Linux machine.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// n bytes from the kernel's secure random source (getrandom); used for device ids.
std::vector<std::uint8_t> secureRandomBytes(std::size_t n);

enum class KeyboardKind { None, Physical, OnScreen };

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual std::string osVersion() const;    // "Linux 6.1.0-18-amd64"
    virtual std::string deviceModel() const;  // "x86_64 desktop"
    virtual KeyboardKind keyboardKind() const { return KeyboardKind::Physical; }
    virtual int systemMemoryMB() const;
    virtual int processorCount() const;
    virtual int graphicsMemoryMB() const;
    virtual int processorFrequencyMHz()
        const;  // from /proc/cpuinfo, 0 when unknown       // estimate: a quarter of system memory, at most 4096
};

}  // namespace engine
