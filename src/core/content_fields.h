#pragma once
// Field kinds of the game's data files that the engine's content reader leaves to us:
// enumeration values by name and 3-component vectors.
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/game_types.h"
#include "engine/data/content.h"

// A value of E by its exact name (EnumNames of core/game_types.h).
template <class E>
E readEnum(engine::data::Record& r, std::string_view key) {
    const auto value = r.req<std::string>(key);
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value) return static_cast<E>(i);
    r.fail(key, "unknown value \"" + value + "\"");
}

inline glm::vec3 readVec3(engine::data::Record& r, std::string_view key) {
    if (!r.has(key)) r.fail(key, "missing");
    r.skip(key);
    const auto& v = r.json()[std::string(key)];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        r.fail(key, "expected [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// A colour whose components lie in 0..1.
inline glm::vec4 readColour(engine::data::Record& r, std::string_view key) {
    const auto c = r.req<glm::vec4>(key);
    for (int i = 0; i < 4; ++i)
        if (!(c[i] >= 0 && c[i] <= 1)) r.fail(key, "colour components must lie in 0..1");
    return c;
}
