#include "online/multi_player_game_type.h"

#include <nlohmann/json.hpp>

#include "online/json_fields.h"

void from_json(const nlohmann::json& j, RoomColor& c) {
    using online::readField;
    readField(j, "r", c.r);
    readField(j, "g", c.g);
    readField(j, "b", c.b);
    readField(j, "a", c.a);
}

void from_json(const nlohmann::json& j, MultiPlayerGameType& room) {
    using online::readField;
    readField(j, "RoomID", room.RoomID);
    readField(j, "Name", room.Name);
    readField(j, "Level", room.Level);
    readField(j, "VipLevel", room.VipLevel);
    readField(j, "TargetPoint", room.TargetPoint);
    readField(j, "TargetDistance", room.TargetDistance);
    readField(j, "Bet", room.Bet);
    readField(j, "Color", room.Color);
    readField(j, "Online", room.Online);
}
