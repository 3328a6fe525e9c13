// The analytics pipeline's A/B tests: created at start-up from the settings, announced once
// ("ab_start") and ended ("ab_end") when a test leaves the settings.
#include <algorithm>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "services/analytics/analytics.h"
#include "services/core/device_prefs.h"
#include "services/core/layer_log.h"
#include "services/core/orvantis_settings.h"

namespace Orvantis {

std::vector<std::string> Analytics::StartedAbTests() {
    const std::string text = DevicePrefs::GetString("started_ab", "[]");
    // With exceptions turned off, malformed text gives a discarded value that is not an array, so
    // start-up goes on with an empty list.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> names;
    if (list.is_array())
        for (const auto& name : list)
            if (name.is_string()) names.push_back(name.get<std::string>());
    if (!list.is_array() || names.size() != list.size())
        spdlog::error("started_ab: not a list of test names; taken as none");
    return names;
}

void Analytics::setStartedAbTests(const std::vector<std::string>& names) {
    // Replaces the whole stored list with a JSON array of strings, the form StartedAbTests reads.
    DevicePrefs::SetString("started_ab", nlohmann::json(names).dump());
}

void Analytics::CreateABTests() {
    ABTests.clear();
    std::vector<std::string> names;
    // Read before setStartedAbTests replaces it below, since both the start and the end checks
    // need the earlier list. With A and B stored and B and C in the settings, C is started, A is
    // ended, and B and C are stored.
    const std::vector<std::string> started = StartedAbTests();
    // Without settings there are no tests, so each stored one is ended and the stored list becomes
    // empty.
    if (settings) {
        for (const ABTestElement& element : settings->ABTestElements) {
            ABTest test(element);
            if (std::ranges::find(started, test.Name) == started.end())
                LogStandardEvent(StandardEventType::ABTestStart,
                                 {{"ab_name", test.Name}, {"ab_variant", test.GroupID()}});
            // Moved only after its name and group were used for the event.
            ABTests.push_back(std::move(test));
            names.push_back(element.Name);
        }
    }
    for (const std::string& name : started)
        if (std::ranges::find(names, name) == names.end())
            LogStandardEvent(StandardEventType::ABTestEnd, {{"ab_name", name}});
    setStartedAbTests(names);
}

// The pointer refers into ABTests, so it must not be kept past the next CreateABTests, which
// rebuilds the vector.
ABTest* Analytics::findABTest(const std::string& abTestName) {
    const auto it = std::ranges::find(ABTests, abTestName, &ABTest::Name);
    if (it != ABTests.end()) return &*it;
    if (logs(LogLevel::ERROR)) spdlog::error("AB Test not found: {}", abTestName);
    return nullptr;
}

int Analytics::GetGroupForABTest(const std::string& abTestName) {
    ABTest* test = findABTest(abTestName);
    return test ? test->GroupID() : -1;
}

void Analytics::OverrideGroupForABTest(const std::string& abTestName, int groupID) {
    if (ABTest* test = findABTest(abTestName)) test->setCustomGroupID(groupID);
}

void Analytics::ClearOverrideGroupForABTest(const std::string& abTestName) {
    if (ABTest* test = findABTest(abTestName)) test->setCustomGroupID(-2);
}

Parameters Analytics::GetABTestParameters() {
    Parameters out;
    // A test named "speed" in group 2 gives "ab_speed" = 2. RemoveReservedKeys strips such keys,
    // so add them after filtering.
    for (ABTest& test : ABTests) out.set("ab_" + test.Name, test.GroupID());
    return out;
}

void Analytics::ShowABTestPanel() {
    if (_abTestPanel) return;
    engine::Object* panel = engine::Resources::instantiate("ABTestCanvas");
    // The pointer stays null when the panel cannot be created, so a later call tries again.
    if (!panel) return;
    panel->keepAcrossLoads();
    _abTestPanel = panel;
}

void Analytics::HideABTestPanel() {
    if (!_abTestPanel) return;
    // Clears the shared pointer before destroying the panel, so it never refers to a destroyed
    // object and the panel can be shown again.
    std::exchange(_abTestPanel, nullptr)->destroy();
}

}  // namespace Orvantis
