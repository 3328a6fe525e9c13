#pragma once
// Stand-ins of the analytics bridge and the attribution SDK the services layer hands its
// events to. The bridge keeps every event (one JSON object text each) in order, per bridge
// method, and logs it; readers also get the event's type and its values as texts.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Entry {
        std::string bridgeMethod;  // "AddEvent", "addSnowflakeEvent"
        std::string json;
        std::string name;       // the event's "type"
        Parameters parameters;  // every other key, strings as they are, other values as JSON
    };
    static constexpr const char* kFirstBridge = "AddEvent";

    virtual ~Analytics() = default;
    // One event as a JSON object text; a text that is not one is logged and dropped.
    virtual void addEvent(std::string bridgeMethod, std::string jsonText);
    // The events of the first bridge: one entry per event the game logged.
    const std::vector<Entry>& events() const { return events(kFirstBridge); }
    const std::vector<Entry>& events(std::string_view bridgeMethod) const;
    void clear() { events_.clear(); }

    // What the bridge answers for the advertising id: none on a desktop.
    std::string advertisingId;

    // Attribution SDK: started with its token, online or not, events tracked by token.
    struct AdRevenue {
        std::string source, currency, network, unit, placement;
        double revenue = 0;
    };
    struct Attribution {
        bool started = false;
        bool productionEnvironment = false;
        bool sendInBackground = false;
        bool offline = false;
        std::vector<std::string> trackedEvents;
        std::vector<AdRevenue> adRevenues;
    } attribution;
    void startAttribution(const std::string& token, bool production, bool sendInBackground);
    bool attributionTokenSet() const { return !attributionToken_.empty(); }

private:
    std::map<std::string, std::vector<Entry>, std::less<>> events_;  // by bridge method
    std::string attributionToken_;                                   // a secret: kept, never logged
};

}  // namespace engine
