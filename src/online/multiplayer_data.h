#pragma once
// The opponent's two recordings with their read cursors.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "online/car_position_data.h"
#include "online/ingame_data.h"

class MultiplayerData {
public:
    std::optional<std::vector<std::uint8_t>> OpponentPositions;
    std::optional<std::vector<std::uint8_t>> IngameData;
    int OpponentPositionsIndex = 0;
    int IngameDataIndex = 0;

    MultiplayerData() = default;
    MultiplayerData(std::optional<std::vector<std::uint8_t>> opponentPositions,
                    std::optional<std::vector<std::uint8_t>> ingameData);

    void ResetIndexes();
    // A trailing piece shorter than a whole record is not data: the stream ends before it.
    bool HasPositionDataLeft() const;
    bool HasIngameDataLeft() const;
    // Callers test the matching Has...Left first; reading past the end throws std::out_of_range.
    CarPositionData GetNextOppponentPosition();
    // Null for an unknown type byte; the cursor has moved on anyway.
    std::unique_ptr<::IngameData> GetNextIngameData();
};

// The arrays travel as base64 text; text that is not base64 throws std::invalid_argument.
void from_json(const nlohmann::json& j, MultiplayerData& data);
void to_json(nlohmann::ordered_json& j, const MultiplayerData& data);
