#include "app/run_choice.h"

#include <array>

namespace {
template <class E>
std::optional<E> named(std::string_view text) {
    const auto value = parseEnum<E>(text);
    // A number must still name a value.
    if (!value || !isEnumValue<E>(static_cast<int>(*value))) return std::nullopt;
    return value;
}
}  // namespace

std::optional<RunChoice> parseRunChoice(std::string_view text) {
    std::array<std::string_view, 3> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == parts.size() - 1)) return std::nullopt;
        parts[i] = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    const auto type = named<GameType>(parts[0]);
    const auto level = named<LevelType>(parts[1]);
    const auto weather = named<WeatherType>(parts[2]);
    if (!type || !level || !weather) return std::nullopt;
    return RunChoice{*type, *level, *weather};
}
