/*
 * Defines the sound types and converts between them and their names. Both directions go through
 * one name table in which a type's number is its position, so the enum and the table must change
 * together.
 */
#pragma once
// The pooled sounds, played by type and never by file.
#include <array>
#include <optional>
#include <string_view>

enum class AudioType : int {
    SMALL_HORN = 0,
    MEDIUM_HORN = 1,
    BIG_HORN = 2,
    HIT = 3,
    CRASH = 4,
    COIN_COUNTING = 5,
    UI_POPUP = 6,
    UI_PURCHASE = 7,
    UI_SPRAY = 8,
    UI_WRENCH = 9,
    UI_STICKER = 10,
    UI_SMALL_WIN = 11,
    UI_MEDIUM_WIN = 12,
    UI_BIG_WIN = 13,
    UI_CAR_WIN = 14,
    UI_TIRE_WIN = 15,
    UI_TICKET_SMALL = 16,
    UI_TICKET_BIG = 17,
    UI_MINIGAMETICK = 18,
    UI_HIGHSCORE = 19,
    UI_CLOCK = 20,
    UI_CLICK = 21,
    COIN_COUNTING_LONG = 22,
    AUDIENCE_WIN = 23,
    AUDIENCE_LOSE = 24,
    UI_PASSBY = 25,
    NEAR_PASS = 26,
    UI_BACK = 27,
};

// Entry i must name the type with value i, for example entry 3 is "HIT". The values therefore have
// to stay consecutive from 0, and a new type also needs the array size raised.
inline constexpr std::array<std::string_view, 28> kAudioTypeNames{
    "SMALL_HORN",      "MEDIUM_HORN",   "BIG_HORN",           "HIT",
    "CRASH",           "COIN_COUNTING", "UI_POPUP",           "UI_PURCHASE",
    "UI_SPRAY",        "UI_WRENCH",     "UI_STICKER",         "UI_SMALL_WIN",
    "UI_MEDIUM_WIN",   "UI_BIG_WIN",    "UI_CAR_WIN",         "UI_TIRE_WIN",
    "UI_TICKET_SMALL", "UI_TICKET_BIG", "UI_MINIGAMETICK",    "UI_HIGHSCORE",
    "UI_CLOCK",        "UI_CLICK",      "COIN_COUNTING_LONG", "AUDIENCE_WIN",
    "AUDIENCE_LOSE",   "UI_PASSBY",     "NEAR_PASS",          "UI_BACK",
};

// at() throws std::out_of_range for a value outside the table, such as 28 cast to the type.
inline std::string_view audioTypeName(AudioType t) { return kAudioTypeNames.at(static_cast<std::size_t>(t)); }

// Exact member name, as the sound data spells it.
inline std::optional<AudioType> audioTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAudioTypeNames.size(); ++i)
        if (kAudioTypeNames[i] == name) return static_cast<AudioType>(i);
    // Differences in case count as unknown too: "hit" ends here.
    return std::nullopt;
}
