// --timings: a phase measured inside another counts in its own line, not in both.
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/frame_timings.h"

namespace {

using namespace std::chrono_literals;

// The table's mean column by phase name.
std::map<std::string, double> means(const std::string& table) {
    std::map<std::string, double> out;
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        const auto nameEnd = line.find_first_of("0123456789", 2);
        std::istringstream values(line.substr(nameEnd));
        double mean = 0;
        values >> mean;
        std::string name = line.substr(2, nameEnd - 2);
        name.erase(name.find_last_not_of(' ') + 1);
        out[name] = mean;
    }
    return out;
}

struct TimingsOn {
    engine::FrameTimings& timings = engine::FrameTimings::current();
    TimingsOn() { timings.setEnabled(true); }
    ~TimingsOn() { timings.setEnabled(false); }
};

TEST(FrameTimings, APhaseInsideAnotherCountsOnlyInItsOwnLine) {
    const TimingsOn on;
    const auto group = on.timings.mark();
    {
        const engine::FrameTimings::Scope outer("outer write");
        const engine::FrameTimings::Scope inner("inner write");
        std::this_thread::sleep_for(40ms);
    }
    on.timings.addSince("update group", group);
    on.timings.endFrame();

    const auto table = means(on.timings.table());
    ASSERT_TRUE(table.contains("inner write") && table.contains("outer write") && table.contains("update group"))
        << on.timings.table();
    EXPECT_GE(table.at("inner write"), 40'000.0);
    // Both around it did nothing of their own beyond the clock reads.
    EXPECT_LT(table.at("outer write"), 20'000.0);
    EXPECT_LT(table.at("update group"), 20'000.0);
}

}  // namespace
