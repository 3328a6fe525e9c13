#pragma once
// An analytics endpoint: each event becomes one JSON object, handed to the analytics bridge
// and kept in the endpoint's event log, which survives restarts (a file in the cache folder, one
// event per line, oldest first, new events added at its end; at most EventLogCap entries are
// kept, the oldest go first). The upload (APIRequest)
// exists, but nothing starts it.
#include <deque>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/task.h"
#include "services/analytics/parameters.h"

namespace Orvantis {

enum class EndpointType : int { Default = 0, Bigquery = 1, Snowflake = 2 };

class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual EndpointType LoggerType() const = 0;
    virtual void Init() = 0;
    virtual void SaveEventLog() = 0;
    virtual void LogEvent(const std::string& eventName, Parameters& parameters) = 0;
    virtual void Update(float deltaTime) = 0;
};

class EndpointStandard : public Endpoint {
public:
    std::deque<std::string> eventLog;                                         // JSON texts, newest at the front
    static constexpr const char* analyticsClass = "OrvantisAnalyticsBridge";  // receiver of the events
    bool isRequestRunning = false;
    float initialPushInterval = 3;
    float pushInterval = 3;
    float lastPush = 0;

    void Init() override;
    void SaveEventLog() override;
    void LogEvent(const std::string& eventName, Parameters& parameters) override;
    void Update(float) override {}
    // Posts the whole log as the form field "datas" to API_ENDPOINT. On a failure the events
    // go back into the log and the interval grows by 1 s; on success it is reset. Then the
    // log is saved.
    engine::Task APIRequest();

    virtual int API_VERSION() const = 0;
    virtual std::string API_ENDPOINT() const = 0;
    virtual std::string EVENT_LOG_FILE() const = 0;
    virtual void LogAndroidEvent(const nlohmann::ordered_json& jsonObject) = 0;

    std::filesystem::path EventLogPath() const;
    // One value as JSON; none for a type an event cannot carry (logged).
    static std::optional<nlohmann::ordered_json> ObjToJSON(const std::string& key, const std::any& value);

protected:
    void LoadEventLog();
    void push(std::string json);
    std::size_t cap() const;

private:
    std::size_t unsaved_ = 0;     // the newest events, not yet in the file
    std::size_t fileEvents_ = 0;  // events in the file
    bool rewrite_ = false;        // the file no longer holds the log: the next save writes it whole
};

class BigqueryEndpoint final : public EndpointStandard {
public:
    EndpointType LoggerType() const override { return EndpointType::Bigquery; }
    int API_VERSION() const override { return 9; }
    std::string API_ENDPOINT() const override;
    std::string EVENT_LOG_FILE() const override { return "ov_an_el"; }
    void LogAndroidEvent(const nlohmann::ordered_json& jsonObject) override;
};

class SnowflakeEndpoint final : public EndpointStandard {
public:
    EndpointType LoggerType() const override { return EndpointType::Snowflake; }
    int API_VERSION() const override { return 11; }
    std::string API_ENDPOINT() const override;
    std::string EVENT_LOG_FILE() const override { return "ov_sf_el"; }
    void LogAndroidEvent(const nlohmann::ordered_json& jsonObject) override;
};

}  // namespace Orvantis
