/*
 * Describes an online room and its colour as plain structs, and ties each of their members to a
 * JSON key in a constexpr table of member pointers.
 */
#pragma once
// One online room of the remote settings, and the server's settings record.
#include <cstdint>
#include <string>
#include <vector>

#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "core/json_record.h"

// Opaque white until set; a channel is one byte, 0 to 255.
struct RoomColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct MultiPlayerGameType {
    // Also lengthens a search: MultiplayerConnection waits this many extra seconds before it
    // reports the result.
    int RoomID = 0;
    std::string Name;
    int Level = 0;  // LevelType number of the room's map
    int VipLevel = 0;
    int TargetPoint = 0;
    int TargetDistance = 0;
    // Coins taken from the player when a search succeeds and GameReady has a listener.
    int Bet = 0;
    RoomColor Color;
    int Online = 0;
};

struct ServerSettings {
    int UserID = 0;
    std::string Country;
    std::vector<MultiPlayerGameType> GameTypes;
};

template <>
struct JsonFields<RoomColor> {
    static constexpr auto fields = std::tuple{JsonField{"r", &RoomColor::r}, JsonField{"g", &RoomColor::g},
                                              JsonField{"b", &RoomColor::b}, JsonField{"a", &RoomColor::a}};
};

// The key text is independent of the member's name, so renaming a member leaves the JSON format as
// it was.
template <>
struct JsonFields<MultiPlayerGameType> {
    using T = MultiPlayerGameType;
    static constexpr auto fields = std::tuple{JsonField{"RoomID", &T::RoomID},
                                              JsonField{"Name", &T::Name},
                                              JsonField{"Level", &T::Level},
                                              JsonField{"VipLevel", &T::VipLevel},
                                              JsonField{"TargetPoint", &T::TargetPoint},
                                              JsonField{"TargetDistance", &T::TargetDistance},
                                              JsonField{"Bet", &T::Bet},
                                              JsonField{"Color", &T::Color},
                                              JsonField{"Online", &T::Online}};
};

// Declared in the records' own namespace, where nlohmann::json finds them by argument-dependent
// lookup.
void from_json(const nlohmann::json& j, RoomColor& c);
void from_json(const nlohmann::json& j, MultiPlayerGameType& room);
