// Custom events and garage progress of the analytics facade.
#include <algorithm>

#include "engine/platform/platform.h"
#include "services/do_rovuroriz.h"

void DORovuroriz::LogEvent(const std::string& eventName, engine::Analytics::Parameters parameters) {
    // The list could hold the same key twice, so a level_id from the caller is removed first and
    // the one appended next is the sole entry. The parameters came by value, so the caller's list
    // keeps its own.
    std::erase_if(parameters, [](const auto& p) { return p.first == "level_id"; });
    parameters.emplace_back("level_id", std::to_string(analyticsLevelID()));
    engine::Platform::current().analytics.record(eventName, std::move(parameters));
}

void DORovuroriz::LogProgress(const std::string& progress_type, const std::string& progress_id) {
    // The list is built here with a single level_id, so it needs no clean-up as in LogEvent.
    engine::Platform::current().analytics.record("progress", {{"level_id", std::to_string(analyticsLevelID())},
                                                              {"progress_type", progress_type},
                                                              {"progress_id", progress_id}});
}
