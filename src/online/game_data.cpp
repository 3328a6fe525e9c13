/*
 * Fills the game and opponent records from the JSON reply, key by key. parse accepts only an
 * object at the top level and hands it to the GameData reader, which also covers the nested
 * opponent.
 */
#include "online/game_data.h"

#include <nlohmann/json.hpp>

#include "online/json_fields.h"

void from_json(const nlohmann::json& j, GameUserData& u) {
    using online::readField;
    readField(j, "UserID", u.UserID);
    readField(j, "Name", u.Name);
    readField(j, "Country", u.Country);
    readField(j, "Level", u.Level);
    readField(j, "Wins", u.Wins);
    readField(j, "PictureURL", u.PictureURL);
    readField(j, "CarData", u.CarData);
}

void from_json(const nlohmann::json& j, GameData& g) {
    using online::readField;
    readField(j, "GameID", g.GameID);
    readField(j, "RoomID", g.RoomID);
    readField(j, "IsPlayer1", g.IsPlayer1);
    readField(j, "Opponent", g.Opponent);
    // A missing or null entry leaves the optional untouched, which in a fresh GameData means
    // empty.
    if (const auto it = j.find("MultiplayerData"); it != j.end() && !it->is_null())
        g.MultiplayerData = it->get<MultiplayerData>();
    readField(j, "Seed", g.Seed);
    readField(j, "Speed", g.Speed);
    readField(j, "SelfFinished", g.SelfFinished);
}

std::optional<GameData> GameData::parse(std::string_view replyText) {
    const auto j = nlohmann::json::parse(replyText);
    if (!j.is_object()) return std::nullopt;
    return j.get<GameData>();
}
