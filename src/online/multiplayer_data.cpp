/*
 * Hands out the opponent's recorded run one fixed-length record at a time, from a stream of
 * positions and a stream of events. Each stream has its own cursor, so the two advance
 * independently, and the test behind Has...Left also guards the matching read.
 */
#include "online/multiplayer_data.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "online/base64.h"
#include "online/little_endian.h"

MultiplayerData::MultiplayerData(std::optional<std::vector<std::uint8_t>> opponentPositions,
                                 std::optional<std::vector<std::uint8_t>> ingameData)
    : OpponentPositions(std::move(opponentPositions)), IngameData(std::move(ingameData)) {}

void MultiplayerData::ResetIndexes() {
    OpponentPositionsIndex = 0;
    IngameDataIndex = 0;
}

namespace {
bool wholeRecordLeft(const std::optional<std::vector<std::uint8_t>>& bytes, int index, int length) {
    // Both terms are widened before adding, so the sum cannot overflow an int. With 20-byte
    // records in 50 bytes, index 20 passes (40) and index 40 fails (60).
    return bytes && index >= 0 && static_cast<std::size_t>(index) + static_cast<std::size_t>(length) <= bytes->size();
}
}  // namespace

bool MultiplayerData::HasPositionDataLeft() const {
    return wholeRecordLeft(OpponentPositions, OpponentPositionsIndex, CarPositionData::LENGTH);
}

bool MultiplayerData::HasIngameDataLeft() const {
    return wholeRecordLeft(IngameData, IngameDataIndex, ::IngameData::LENGTH);
}

CarPositionData MultiplayerData::GetNextOppponentPosition() {
    if (!HasPositionDataLeft()) throw std::out_of_range("no opponent position left");
    const std::uint8_t* at = OpponentPositions->data() + OpponentPositionsIndex;
    OpponentPositionsIndex += CarPositionData::LENGTH;
    using online::getFloat;
    // Five little-endian floats, 20 bytes in all.
    return CarPositionData{getFloat(at), getFloat(at + 4), getFloat(at + 8), getFloat(at + 12), getFloat(at + 16)};
}

std::unique_ptr<IngameData> MultiplayerData::GetNextIngameData() {
    if (!HasIngameDataLeft()) throw std::out_of_range("no opponent event left");
    const std::span<const std::uint8_t> record(IngameData->data() + IngameDataIndex, ::IngameData::LENGTH);
    // Moved before decoding, so a record that fails to decode is not read again.
    IngameDataIndex += ::IngameData::LENGTH;
    return ::IngameData::Deserialize(record);
}

namespace {
std::optional<std::vector<std::uint8_t>> bytesField(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    // No recording is kept apart from an empty one: nullopt here, a vector of size 0 there.
    if (it == j.end() || it->is_null()) return std::nullopt;
    auto bytes = online::base64Decode(it->get<std::string>());
    if (!bytes) throw std::invalid_argument(std::string(key) + " is not base64");
    return bytes;
}
}  // namespace

void from_json(const nlohmann::json& j, MultiplayerData& data) {
    // Assigning a new object also puts both cursors back to 0.
    data = MultiplayerData(bytesField(j, "OpponentPositions"), bytesField(j, "IngameData"));
}

void to_json(nlohmann::ordered_json& j, const MultiplayerData& data) {
    j = nlohmann::ordered_json::object();
    // An absent stream writes no key, which bytesField reads back as absent.
    if (data.OpponentPositions) j["OpponentPositions"] = online::base64Encode(*data.OpponentPositions);
    if (data.IngameData) j["IngameData"] = online::base64Encode(*data.IngameData);
}
