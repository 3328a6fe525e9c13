#pragma once
// The log wrapper every part of the game logs through.
#include <string>
#include <string_view>

struct xDebug {
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    // A per-call breadcrumb: at debug level, so the info log keeps to starts, runs and errors.
    static void LogDebug(std::string_view message);
    // A value from outside the game (a profile entry, a reply) as it may appear in the log: cut
    // to a sane length, control characters shown as '?', so one bad entry cannot flood the log.
    static std::string Outside(std::string_view value);
};
