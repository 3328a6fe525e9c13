/*
 * Checks the binary records of a ride and the JSON that carries them. Events are fixed-length
 * records with a type byte and a time in front, and opponent positions are runs of five floats.
 * MultiplayerData walks both with read indexes that move forward on each read and can be rewound.
 * GameData::parse takes a server reply and decodes its base64 recordings into that same form, so
 * the byte layouts tested first are the ones the later tests rely on.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/base64.h"
#include "online/game_data.h"
#include "online/ingame_data.h"
#include "online/multiplayer_data.h"

namespace {

// Copies the floats in the machine's own byte order, four bytes each, so five values make one
// 20-byte position.
std::vector<std::uint8_t> floatsAsBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), std::data(values), out.size());
    return out;
}

TEST(IngameRecord, CrashSerialisesToTheWireLayoutAndBack) {
    const auto bytes = IngameDataCrash(12.5f, 7, CollisionType::FRONT, true).Serialize();
    const auto t = std::bit_cast<std::array<std::uint8_t, 4>>(12.5f);
    // Byte 0 is the type, 1 to 4 the time, 5 to 8 the car index with its lowest byte first, 9 the
    // collision type and 10 the crash flag. Changing this order would make recordings already
    // stored unreadable.
    const IngameData::Bytes expected{1, t[0], t[1], t[2], t[3], 7, 0, 0, 0, 2, 1};
    EXPECT_EQ(bytes, expected);

    auto back = IngameData::Deserialize(bytes);
    // The type byte alone decides which class is built, so the cast fails if it is misread.
    auto* crash = dynamic_cast<IngameDataCrash*>(back.get());
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->Time, 12.5f);
    EXPECT_EQ(crash->AIIndex, 7);
    EXPECT_EQ(crash->CollisionType, CollisionType::FRONT);
    EXPECT_TRUE(crash->CarCrashed);
}

// The two flags read a 2 differently: in byte 5 it means nitro is on, in byte 10 it means the car
// did not crash. A finish record has only type and time, with zeros after them, and an unknown
// type gives null instead of throwing.
TEST(IngameRecord, FlagBytesReadAsTheFormatSays) {
    IngameData::Bytes nitro{IngameData::NITRO, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
    auto n = IngameData::Deserialize(nitro);
    EXPECT_TRUE(dynamic_cast<IngameDataNitroChanged&>(*n).isOn);

    IngameData::Bytes crash{IngameData::CRASH, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    auto c = IngameData::Deserialize(crash);
    EXPECT_FALSE(dynamic_cast<IngameDataCrash&>(*c).CarCrashed);

    const auto finished = IngameDataFinished(3.0f).Serialize();
    for (int i = 5; i < IngameData::LENGTH; ++i) EXPECT_EQ(finished[i], 0) << i;

    IngameData::Bytes unknown{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(IngameData::Deserialize(unknown), nullptr);
}

TEST(OpponentRecording, PositionsReplayInOrderAndRewind) {
    // Ten floats make 40 bytes, or two positions. In each, the first float is the time, the second
    // PosX, the third PosZ and the fifth the score.
    MultiplayerData data(floatsAsBytes({0.1f, 1.75f, 10, 0.2f, 100, 0.2f, 1.5f, 12, -0.1f, 150}), std::nullopt);
    ASSERT_EQ(data.OpponentPositions->size(), 40u);
    EXPECT_EQ(data.GetNextOppponentPosition().PosX, 1.75f);
    const auto second = data.GetNextOppponentPosition();
    EXPECT_EQ(second.PosZ, 12.0f);
    EXPECT_EQ(second.Score, 150.0f);
    EXPECT_FALSE(data.HasPositionDataLeft());
    // No event recording at all counts as nothing left to read.
    EXPECT_FALSE(data.HasIngameDataLeft());
    data.ResetIndexes();
    EXPECT_EQ(data.GetNextOppponentPosition().Time, 0.1f);
}

// The positions hold 20 + 7 bytes and the events one record plus 4, so one of each can be read and
// the rest is ignored. Callers must ask HasPositionDataLeft first, as reading past the last whole
// position throws.
TEST(OpponentRecording, TrailingPiecesAreNotDecoded) {
    auto positions = floatsAsBytes({1, 2, 3, 4, 5});
    positions.resize(positions.size() + 7);
    std::vector<std::uint8_t> events(IngameData::LENGTH + 4);
    events[0] = IngameData::FINISH;
    MultiplayerData data(positions, events);
    data.GetNextOppponentPosition();
    EXPECT_FALSE(data.HasPositionDataLeft());
    EXPECT_THROW(data.GetNextOppponentPosition(), std::out_of_range);
    ASSERT_TRUE(data.HasIngameDataLeft());
    EXPECT_NE(data.GetNextIngameData(), nullptr);
    EXPECT_FALSE(data.HasIngameDataLeft());
}

TEST(FindGameReply, ParsesTheGameAndItsRecordings) {
    const auto events = IngameDataMultiplierChanged(2.0f, 3).Serialize();
    const nlohmann::json reply{{"GameID", 41},
                               {"RoomID", 2},
                               {"IsPlayer1", true},
                               {"Seed", 99},
                               {"Speed", 1.25},
                               {"Opponent",
                                {{"UserID", 5},
                                 {"Name", "Ada"},
                                 {"Country", "DE"},
                                 {"Level", 12},
                                 {"CarData", {{"CarModel", "Falcon"}, {"CarPR", 310}, {"ColorID", 2}}}}},
                               {"MultiplayerData",
                                {{"OpponentPositions", online::base64Encode(floatsAsBytes({1, 2, 3, 4, 5}))},
                                 {"IngameData", online::base64Encode(events)}}}};
    const auto game = GameData::parse(reply.dump());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->GameID, 41);
    EXPECT_TRUE(game->IsPlayer1);
    EXPECT_EQ(game->Speed, 1.25f);
    EXPECT_EQ(game->Opponent.Name, "Ada");
    EXPECT_EQ(game->Opponent.CarData.CarPR, 310);
    // Reading moves the indexes, so it needs a copy that is not const.
    auto recording = *game->MultiplayerData;
    EXPECT_EQ(recording.GetNextOppponentPosition().Score, 5.0f);
    auto event = recording.GetNextIngameData();
    EXPECT_EQ(dynamic_cast<IngameDataMultiplierChanged&>(*event).Multiplier, 3);
}

// Valid JSON that is not an object gives no game, while broken text, a wrong field type or bad
// base64 throws, so callers must handle both. A reply without recordings is still a game.
TEST(FindGameReply, NothingOrAnErrorForBadReplies) {
    EXPECT_FALSE(GameData::parse("null"));
    EXPECT_FALSE(GameData::parse("[1,2]"));
    EXPECT_ANY_THROW(GameData::parse("<html>busy</html>"));
    EXPECT_ANY_THROW(GameData::parse(R"({"GameID":"seven"})"));
    EXPECT_ANY_THROW(GameData::parse(R"({"MultiplayerData":{"OpponentPositions":"**not base64**"}})"));
    const auto noRecordings = GameData::parse(R"({"GameID":3})");
    ASSERT_TRUE(noRecordings);
    EXPECT_FALSE(noRecordings->MultiplayerData);
}

// The text is compared as a whole, so key order counts, and so does the form of numbers: a float
// of 2 is written as 2.0.
TEST(CarDataJson, KeysInFieldOrder) {
    const MultiPlayerCarData car("Falcon", 310, 1, 2, 3, 180.5f, 0.5f, 0.25f, 0.75f, 2);
    EXPECT_EQ(car.toJson(), R"({"CarModel":"Falcon","CarPR":310,"ColorID":1,"DecalID":2,"TireID":3,)"
                            R"("MaxSpeed":180.5,"Braking":0.5,"Handling":0.25,"Acceleration":0.75,"Nitro":2.0})");
}

}  // namespace
