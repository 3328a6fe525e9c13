/*
 * Passes messages to spdlog as arguments of a fixed "{}" format, so braces inside a message are
 * printed, not parsed.
 */
#include "core/x_debug.h"

#include <algorithm>

#include <spdlog/spdlog.h>

void xDebug::Log(std::string_view message) { spdlog::info("{}", message); }
void xDebug::LogError(std::string_view message) { spdlog::error("{}", message); }
void xDebug::LogDebug(std::string_view message) { spdlog::debug("{}", message); }

// The suffix gives the uncut size: 70 bytes become the first 64 plus "... (70 bytes)".
std::string xDebug::Outside(std::string_view value) {
    constexpr std::size_t kLongest = 64;
    std::string out(value.substr(0, kLongest));
    std::replace_if(
        out.begin(), out.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    if (value.size() > kLongest) out += "... (" + std::to_string(value.size()) + " bytes)";
    return out;
}
