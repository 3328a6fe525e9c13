/*
 * Forwards both records to json_record::read, under the name nlohmann::json looks for.
 */
#include "online/multi_player_game_type.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, RoomColor& c) { json_record::read(j, c); }

void from_json(const nlohmann::json& j, MultiPlayerGameType& room) { json_record::read(j, room); }
