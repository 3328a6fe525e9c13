/*
 * Cuts the text at its commas into three parts and looks each one up by name in its enum; a run
 * comes back only when all three are valid.
 */
#include "app/run_choice.h"

#include <array>
#include <string>

namespace {
template <class E>
std::optional<E> named(std::string_view text, std::string_view part, std::string* error) {
    const auto value = parseEnum<E>(text);
    // A number must still name a value.
    if (value && isEnumValue<E>(static_cast<int>(*value))) return value;
    // A message goes only into an empty string, so with several bad parts the first one is
    // reported.
    if (error && error->empty()) {
        *error = std::string(part) + " '" + std::string(text) + "' is not one of";
        for (std::string_view name : EnumNames<E>::names) *error += " " + std::string(name);
    }
    return std::nullopt;
}
}  // namespace

std::optional<RunChoice> parseRunChoice(std::string_view text, std::string* error) {
    std::array<std::string_view, 3> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto comma = text.find(',');
        // A comma must follow the first two parts and must not follow the third: "A,B" fails at i
        // = 1 and "A,B,C,D" at i = 2.
        if ((comma == std::string_view::npos) != (i == parts.size() - 1)) {
            if (error) *error = "expected GAMETYPE,LEVEL,WEATHER, e.g. FreeRide,Village,Night";
            return std::nullopt;
        }
        parts[i] = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    const auto type = named<GameType>(parts[0], "game type", error);
    const auto level = named<LevelType>(parts[1], "level", error);
    const auto weather = named<WeatherType>(parts[2], "weather", error);
    if (!type || !level || !weather) return std::nullopt;
    return RunChoice{*type, *level, *weather};
}
