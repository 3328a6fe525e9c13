/*
 * Holds the shared helpers for object trees, weekdays and JSON, each free of state.
 */
#include "core/extensions.h"

#include <algorithm>
#include <cctype>

#include "core/x_debug.h"
#include "engine/core/object.h"

namespace {
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // An empty part needs its own test below, because searching an empty text returns its end,
    // which would read as not found.
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end() ||
           part.empty();
}
}  // namespace

engine::Object* Extensions::Search(engine::Object* target, std::string_view name) {
    if (!target) return nullptr;
    // An empty name matches the target itself.
    if (containsIgnoringCase(target->name, name)) return target;
    for (const auto& child : target->children())
        if (auto* found = Search(child.get(), name)) return found;
    return nullptr;
}

GameDate Extensions::Next(GameDate from, std::chrono::weekday dayOfWeek) {
    using namespace std::chrono;
    const auto day = floor<days>(from);
    const weekday current{day};
    // Weekday subtraction wraps to 0 to 6: from Wednesday to Monday is 5. Zero means the same
    // weekday and becomes a full week.
    auto ahead = (dayOfWeek - current).count();
    if (ahead == 0) ahead = 7;
    return from + days{ahead};
}

std::unordered_map<std::string, nlohmann::json> Extensions::dictionaryFromJson(std::string_view str) {
    std::unordered_map<std::string, nlohmann::json> out;
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // like an array does.
    const auto parsed = nlohmann::json::parse(str, nullptr, false);
    if (!parsed.is_object()) {
        xDebug::LogError("dictionaryFromJson: not a JSON object");
        return out;
    }
    for (const auto& [key, value] : parsed.items()) out.emplace(key, value);
    return out;
}
