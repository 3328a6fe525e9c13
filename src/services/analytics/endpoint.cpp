#include "services/analytics/endpoint.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/net/http.h"
#include "engine/paths.h"
#include "engine/platform/platform.h"
#include "services/analytics/analytics.h"
#include "services/core/layer_log.h"
#include "services/core/orvantis_settings.h"

namespace Orvantis {
namespace {

// A log bigger than this is not ours: it is moved aside unread.
constexpr std::uintmax_t kMaxLogBytes = 64u << 20;

std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// A float goes through its shortest text, so 0.1f is sent as 0.1, not 0.10000000149.
double decimal(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double parsed = 0;
    std::from_chars(text, end, parsed);
    return parsed;
}

std::string address(const std::string& base) { return base.empty() ? base : base + "/event"; }

}  // namespace

std::optional<nlohmann::ordered_json> EndpointStandard::ObjToJSON(const std::string& key, const std::any& value) {
    if (!value.has_value()) {
        if (logs(LogLevel::ERROR)) spdlog::error("Analytics property : {} has invalid type of: null", key);
        return std::nullopt;
    }
    if (const auto* v = std::any_cast<int>(&value)) return *v;
    if (const auto* v = std::any_cast<long long>(&value)) return *v;
    if (const auto* v = std::any_cast<long>(&value)) return *v;
    if (const auto* v = std::any_cast<float>(&value)) return decimal(*v);
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    if (const auto* v = std::any_cast<const char*>(&value)) return std::string(*v);
    if (const auto* v = std::any_cast<bool>(&value)) return *v;
    if (const auto* v = std::any_cast<EnumName>(&value)) return v->name;
    if (const auto* v = std::any_cast<nlohmann::ordered_json>(&value)) return *v;
    if (logs(LogLevel::ERROR))
        spdlog::error("Analytics property : {} has invalid type of: {}", key, typeName(value.type()));
    return std::nullopt;
}

void EndpointStandard::Init() {
    eventLog.clear();
    unsaved_ = fileEvents_ = 0;
    rewrite_ = false;
    const OrvantisSettings* settings = OrvantisSettings::ins();
    initialPushInterval = pushInterval = settings ? settings->PushInterval : 3.0f;
    LoadEventLog();
}

std::size_t EndpointStandard::cap() const {
    const OrvantisSettings* settings = OrvantisSettings::ins();
    return static_cast<std::size_t>(settings ? settings->EventLogCap : OrvantisSettings().EventLogCap);
}

void EndpointStandard::push(std::string json) {
    eventLog.push_front(std::move(json));
    ++unsaved_;
    while (eventLog.size() > cap()) eventLog.pop_back();  // the oldest go first
}

void EndpointStandard::LogEvent(const std::string& eventName, Parameters& parameters) {
    parameters.set("api", API_VERSION());
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : Analytics::GetABTestParameters())
        if (auto j = ObjToJSON(key, value)) json[key] = *j;
    for (const auto& [key, value] : parameters)
        if (auto j = ObjToJSON(key, value)) json[key] = *j;
    json["type"] = eventName;
    const std::string text = json.dump();
    push(text);
    LogAndroidEvent(json);
    if (logs(LogLevel::DEBUG)) spdlog::debug("{}", text);  // whole events carry device and advertising ids
}

std::filesystem::path EndpointStandard::EventLogPath() const {
    return engine::paths::cacheDir() / (EVENT_LOG_FILE() + std::to_string(API_VERSION()));
}

namespace {

// One event of the log file: an event's JSON object text on one line (the texts are compact
// dumps, so they hold no line break).
bool isEventText(std::string_view text) {
    return text.size() >= 2 && text.front() == '{' && text.back() == '}' && text.find('\n') == text.npos;
}

// The log file's events, oldest first; an error text when the file is not an event log. A last
// event without its line break is a save cut short: it is left out. Older games wrote the log as
// one JSON list, newest first. `rewrite`: the next save must write the file whole.
std::string readEventLog(const std::string& bytes, std::vector<std::string>& events, bool& rewrite) {
    rewrite = bytes.starts_with('[');
    if (rewrite) {
        const auto list = nlohmann::json::parse(bytes, nullptr, false);
        if (!list.is_array()) return "not a list of events";
        for (const auto& entry : list) {
            if (!entry.is_string() || !isEventText(entry.get_ref<const std::string&>()))
                return "an entry is not an event text";
            events.push_back(entry.get<std::string>());
        }
        std::ranges::reverse(events);
        return {};
    }
    std::string_view rest(bytes);
    for (auto end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
        const std::string_view line = rest.substr(0, end);
        if (!isEventText(line)) return "an entry is not an event text";
        events.emplace_back(line);
        rest.remove_prefix(end + 1);
    }
    if (rest.empty()) return {};
    if (!rest.starts_with('{')) return "an entry is not an event text";
    spdlog::warn("LoadEventLog: the last event was cut short; left out");
    rewrite = true;  // else the next event would be added to the cut one's line
    return {};
}

std::string fileBytes(const std::filesystem::path& path, std::uintmax_t size) {
    std::string bytes(size, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

void EndpointStandard::LoadEventLog() {
    const auto path = EventLogPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (logs(LogLevel::DEBUG)) spdlog::debug("LoadEventLog: no file {}", path.string());
        return;
    }
    std::string problem;
    std::vector<std::string> oldestFirst;
    bool rewrite = false;
    if (const auto size = std::filesystem::file_size(path, error); size > kMaxLogBytes || error)
        problem = "too big";
    else
        problem = readEventLog(fileBytes(path, size), oldestFirst, rewrite);
    if (!problem.empty()) {
        // Kept for a look later; the next save starts a new log.
        auto aside = path;
        aside += ".bad";
        std::filesystem::rename(path, aside, error);
        spdlog::error("LoadEventLog: {}: {}; moved aside to {}", path.string(), problem, aside.string());
        return;
    }
    if (logs(LogLevel::DEBUG)) spdlog::debug("LoadEventLog:{}", oldestFirst.size());
    // The newest go behind whatever was logged already, up to the cap.
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend() && eventLog.size() < cap(); ++it)
        eventLog.push_back(std::move(*it));
    fileEvents_ = oldestFirst.size();
    rewrite_ = rewrite;
}

void EndpointStandard::SaveEventLog() {
    const auto path = EventLogPath();
    if (logs(LogLevel::DEBUG)) spdlog::debug("SaveEventLog:{}", eventLog.size());
    unsaved_ = std::min(unsaved_, eventLog.size());
    // A save adds the new events at the file's end; the file is written again whole when it no
    // longer holds the log (an upload took events out, an older layout) or has grown to twice
    // the cap, so it never grows without bound.
    if (!rewrite_ && fileEvents_ + unsaved_ <= 2 * cap()) {
        if (unsaved_ == 0) return;
        std::ofstream out(path, std::ios::binary | std::ios::app);
        for (auto it = eventLog.begin() + static_cast<std::ptrdiff_t>(unsaved_); it != eventLog.begin();)
            out << *--it << '\n';
        if (!out) {
            spdlog::error("SaveEventLog: cannot write {}", path.string());
            rewrite_ = true;  // whatever reached the file, the next save writes it whole
            return;
        }
        fileEvents_ += std::exchange(unsaved_, 0);
        return;
    }
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // NOLINTNEXTLINE(modernize-loop-convert): std::views::reverse does not build with Clang 14 and libstdc++ 12
        for (auto it = eventLog.rbegin(); it != eventLog.rend(); ++it) out << *it << '\n';
        if (!out) {
            spdlog::error("SaveEventLog: cannot write {}", temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);  // whole or not at all
    if (error) {
        spdlog::error("SaveEventLog: {}: {}", path.string(), error.message());
        return;
    }
    fileEvents_ = eventLog.size();
    unsaved_ = 0;
    rewrite_ = false;
}

engine::Task EndpointStandard::APIRequest() {
    const std::string url = API_ENDPOINT();
    if (isRequestRunning || eventLog.empty() || url.empty()) co_return;
    isRequestRunning = true;
    std::vector<std::string> sent(eventLog.begin(), eventLog.end());  // newest first
    eventLog.clear();
    unsaved_ = 0;
    rewrite_ = true;  // the file no longer holds the log
    std::string datas = "[";
    for (const auto& text : sent) datas += (datas.size() > 1 ? "," : "") + text;
    datas += "]";
    auto request =
        engine::Http::instance().postForm(url, {{"datas", datas}}, engine::Settings::current().requestTimeout, false);
    request = co_await engine::untilDone(std::move(request));
    lastPush = static_cast<float>(engine::World::current().time().unscaledTime);
    if (request->reply().ok()) {
        pushInterval = initialPushInterval;
    } else {
        spdlog::warn("APIRequest: {}", request->reply().error.empty()
                                           ? "the server answered " + std::to_string(request->reply().status)
                                           : request->reply().error);
        // Back behind whatever was logged meanwhile, in their order.
        eventLog.insert(eventLog.end(), sent.begin(), sent.end());
        while (eventLog.size() > cap()) eventLog.pop_back();
        pushInterval += 1;
    }
    isRequestRunning = false;
    SaveEventLog();
}

std::string BigqueryEndpoint::API_ENDPOINT() const {
    const OrvantisSettings* s = OrvantisSettings::ins();
    return s ? address(s->BigqueryAddress) : std::string();
}

std::string SnowflakeEndpoint::API_ENDPOINT() const {
    const OrvantisSettings* s = OrvantisSettings::ins();
    return s ? address(s->SnowflakeAddress) : std::string();
}

void BigqueryEndpoint::LogAndroidEvent(const nlohmann::ordered_json& jsonObject) {
    engine::Platform::current().analytics.addEvent("AddEvent", jsonObject.dump());
}

void SnowflakeEndpoint::LogAndroidEvent(const nlohmann::ordered_json& jsonObject) {
    engine::Platform::current().analytics.addEvent("addSnowflakeEvent", jsonObject.dump());
}

}  // namespace Orvantis
