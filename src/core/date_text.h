#pragma once
// Dates of the profile: local date-times, written as invariant "MM/dd/yyyy" day dates or
// "MM/dd/yyyy HH:mm:ss" date-times, and Unix seconds in a signed 32-bit integer.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using GameDate = std::chrono::local_seconds;

std::string shortDateText(GameDate date);    // "MM/dd/yyyy"
std::string generalDateText(GameDate date);  // "MM/dd/yyyy HH:mm:ss"
// Either form; the time defaults to midnight. Nothing for text that is not a valid date.
std::optional<GameDate> parseDateText(std::string_view text);

GameDate makeDate(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

// ISO 8601 in UTC with 0 to 7 fraction digits, trailing zeros dropped, and "Z".
std::string isoUtcText(std::chrono::sys_time<std::chrono::nanoseconds> t);
std::optional<std::chrono::sys_time<std::chrono::nanoseconds>> parseIsoUtc(std::string_view text);

// Seconds since 1970 truncated to 32 bits, as the stored time stamps hold them.
int unixSeconds32(std::chrono::sys_seconds t);
