#pragma once
// Reading and writing the profile's keys, shared by the player data's source files.
// A value of the wrong kind or out of range gives the key's default with a logged error.
#include <string>
#include <string_view>

#include "core/game_types.h"
#include "core/x_debug.h"
#include "engine/store/key_value_store.h"

namespace profile {

inline engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }

inline void logBadValue(std::string_view key, std::string_view what) {
    xDebug::LogError("profile: bad value under \"" + xDebug::Outside(key) + "\" (" + xDebug::Outside(what) +
                     "), using the default");
}

// The store hands back the fallback for an entry of another kind; two fallbacks tell them apart.
inline bool wrongKindInt(std::string_view key) {
    auto& s = store();
    return s.has(key) && s.getInt(key, 0) == 0 && s.getInt(key, 1) == 1;
}
inline bool wrongKindFloat(std::string_view key) {
    auto& s = store();
    return s.has(key) && s.getFloat(key, 0.0f) == 0.0f && s.getFloat(key, 1.0f) == 1.0f;
}

inline int readInt(std::string_view key, int fallback) {
    if (wrongKindInt(key)) {
        logBadValue(key, "not a number");
        return fallback;
    }
    return store().getInt(key, fallback);
}

inline float readFloat(std::string_view key, float fallback) {
    if (wrongKindFloat(key)) {
        logBadValue(key, "not a number");
        return fallback;
    }
    return store().getFloat(key, fallback);
}

// An int that must lie in [lo, hi]; anything else is the default.
inline int readIntInRange(std::string_view key, int fallback, int lo, int hi) {
    const int v = readInt(key, fallback);
    if (v < lo || v > hi) {
        logBadValue(key, std::to_string(v) + " out of range");
        return fallback;
    }
    return v;
}

template <class E>
E readEnumByNumber(std::string_view key, E fallback) {
    return static_cast<E>(readIntInRange(key, static_cast<int>(fallback), 0, int(enumCount<E>()) - 1));
}

template <class E>
E readEnumByName(std::string_view key, E fallback) {
    const std::string text = store().getString(key, "");
    if (text.empty()) {
        if (store().has(key)) logBadValue(key, "not a name");
        return fallback;
    }
    const auto value = parseEnum<E>(text);
    if (!value || !isEnumValue<E>(static_cast<int>(*value))) {
        logBadValue(key, text);
        return fallback;
    }
    return *value;
}

template <class E>
void writeEnumByName(std::string_view key, E value) {
    store().setString(key, enumName(value));
}

inline std::string levelName(LevelType level) { return enumName(level); }

}  // namespace profile
