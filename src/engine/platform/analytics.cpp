/*
 * Parses each incoming event text, files it under its bridge method and hands the stored lists
 * back by reference; starting attribution only records its arguments.
 */
#include "engine/platform/analytics.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

namespace engine {

void Analytics::addEvent(std::string bridgeMethod, std::string jsonText) {
    // With exceptions turned off, malformed text yields a discarded value, so it fails the same
    // object check as a valid array or number.
    const auto json = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    if (!json.is_object()) {
        spdlog::error("analytics bridge {}: not a JSON object, dropped", bridgeMethod);
        return;
    }
    Entry entry{bridgeMethod, std::move(jsonText), {}, {}};
    for (const auto& [key, value] : json.items()) {
        // {"type":"win","level":3} gives the name "win" and the parameter "level" with text "3"; a
        // "type" that is not a string lands among the parameters.
        if (key == "type" && value.is_string())
            entry.name = value.get<std::string>();
        else
            entry.parameters.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    spdlog::debug("analytics {}: {}", entry.bridgeMethod, entry.name);
    events_[bridgeMethod].push_back(std::move(entry));
}

const std::vector<Analytics::Entry>& Analytics::events(std::string_view bridgeMethod) const {
    // Shared empty list, so the returned reference stays valid for an unknown method.
    static const std::vector<Entry> none;
    const auto it = events_.find(bridgeMethod);
    return it == events_.end() ? none : it->second;
}

void Analytics::startAttribution(const std::string& token, bool production, bool sendInBackground) {
    attributionToken_ = token;
    attribution.started = true;
    attribution.productionEnvironment = production;
    attribution.sendInBackground = sendInBackground;
}

}  // namespace engine
