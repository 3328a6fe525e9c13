#pragma once
// Where the game's analytics events go. The default keeps every event in order, so the
// tests (and the debug console) can see each one with its parameters.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct AnalyticsEvent {
    std::string name;
    nlohmann::ordered_json parameters;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(AnalyticsEvent event) = 0;

    static AnalyticsSink& current();
    static void setCurrent(std::unique_ptr<AnalyticsSink> sink);
};

class RecordingAnalytics final : public AnalyticsSink {
public:
    void logEvent(AnalyticsEvent event) override { events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> events;
};
