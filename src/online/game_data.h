#pragma once
// One matched online game and the opponent, as the find-game reply carries them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "online/multi_player_car_data.h"
#include "online/multiplayer_data.h"

struct Picture;  // a rendered bike or profile picture; local only

struct GameUserData {
    int UserID = 0;
    std::string Name;
    std::string Country;
    int Level = 0;
    int Wins = 0;
    std::string PictureURL;
    std::shared_ptr<Picture> PictureTexture;  // never on the wire
    MultiPlayerCarData CarData;
};

struct GameData {
    int GameID = 0;
    int RoomID = 0;
    bool IsPlayer1 = false;
    GameUserData Opponent;
    std::optional<::MultiplayerData> MultiplayerData;
    int Seed = 0;
    float Speed = 0;
    bool SelfFinished = false;

    // Nothing for "null" or a non-object reply; a malformed one throws (nlohmann::json::exception,
    // std::invalid_argument) with a message for the log.
    static std::optional<GameData> parse(std::string_view replyText);
};

void from_json(const nlohmann::json& j, GameUserData& user);
void from_json(const nlohmann::json& j, GameData& game);
