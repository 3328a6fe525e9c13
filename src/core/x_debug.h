#pragma once
// The log wrapper every part of the game logs through.
#include <string_view>

struct xDebug {
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};
