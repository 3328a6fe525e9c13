/*
 * Converts between calendar dates and text by way of std::chrono, in two families: local GameDate
 * values in the slash form and UTC instants in ISO form. The local writers take a date apart with
 * split and print the pieces, while parseDateText checks the pieces it reads before handing them
 * to makeDate. Both parsers use the %n position from sscanf to find where reading stopped, so
 * leftover characters can be refused. No state is kept between calls.
 */
#include "core/date_text.h"

#include <cstdio>
#include <limits>

using namespace std::chrono;

namespace {

struct Parts {
    int year = 0;
    unsigned month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

// Rounds down to the day with floor rather than truncating, so a date before 1970 still leaves a
// time of day from 00:00:00 to 23:59:59 instead of a negative one.
Parts split(GameDate date) {
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss hms{date - day};
    return {int(ymd.year()),          unsigned(ymd.month()),      unsigned(ymd.day()),
            int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count())};
}

}  // namespace

// Checks nothing itself: a day past the month's end rolls over (30 February 2024 becomes 1 March)
// and hour 24 becomes midnight of the next day. parseDateText validates first for this reason.
GameDate makeDate(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    const local_days d{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return d + hours{hour} + minutes{minute} + seconds{second};
}

std::string shortDateText(GameDate date) {
    const Parts p = split(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", p.month, p.day, p.year);
    return buf;
}

std::string generalDateText(GameDate date) {
    const Parts p = split(date);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour, p.minute, p.second);
    return buf;
}

std::optional<GameDate> parseDateText(std::string_view text) {
    const std::string s(text);
    unsigned month = 0, day = 0;
    int year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The first %n records the end of the date, and the second overwrites it once a full time has
    // been read. "03/09/2024" gives n = 3 and used = 10; with " 07:05:00" after it, n = 6 and used
    // = 19.
    const int n = std::sscanf(s.c_str(), "%2u/%2u/%4d%n %2d:%2d:%2d%n", &month, &day, &year, &used, &hour, &minute,
                              &second, &used);
    // Four or five fields mean a time that breaks off, which is refused rather than filled with
    // zeros.
    if (n != 3 && n != 6) return std::nullopt;
    if (static_cast<std::size_t>(used) != s.size()) return std::nullopt;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return makeDate(year, month, day, hour, minute, second);
}

std::string isoUtcText(sys_time<nanoseconds> t) {
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<nanoseconds>(t - day)};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                  int(hms.seconds().count()));
    std::string out = buf;
    // Seven digits: ticks of 100 ns.
    // Below one second, so unsigned holds it and the buffer is big enough for any value.
    const auto ticks = static_cast<unsigned>(hms.subseconds().count() / 100);
    // A whole second gets no fraction at all. Otherwise at least one digit is not zero, so the
    // trimming loop stops before the dot: half a second is 5000000 ticks, ".5000000", then ".5".
    if (ticks != 0) {
        char frac[16];
        std::snprintf(frac, sizeof frac, ".%07u", ticks);
        std::string f = frac;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    return out + "Z";
}

std::optional<sys_time<nanoseconds>> parseIsoUtc(std::string_view text) {
    const std::string s(text);
    int year = 0, hour = 0, minute = 0, second = 0, used = 0;
    unsigned month = 0, day = 0;
    if (std::sscanf(s.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) != 6)
        return std::nullopt;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!ymd.ok()) return std::nullopt;
    auto i = static_cast<std::size_t>(used);
    long ticks = 0;
    if (i < s.size() && s[i] == '.') {
        int digits = 0;
        // Digits after the seventh are consumed but dropped, so a finer fraction is cut, not
        // rounded.
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
            if (digits < 7) ticks = ticks * 10 + (s[i] - '0');
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" reads as 5 and becomes 5000000, which is
        // 500000000 ns.
        for (; digits < 7; ++digits) ticks *= 10;
    }
    // Exactly one character must remain; testing the length first also keeps s[i] inside the text.
    if (i + 1 != s.size() || s[i] != 'Z') return std::nullopt;
    return sys_days{ymd} + hours{hour} + minutes{minute} + seconds{second} + nanoseconds{ticks * 100};
}

int unixSeconds32(sys_seconds t) {
    // Goes through the unsigned type so the count wraps modulo 2^32: 2147483648 becomes
    // -2147483648.
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(t.time_since_epoch().count())));
}
