/*
 * Checks the name tables of the game's enums in both directions, from value to text and back. A
 * typed suite runs one round trip over each listed enum, and a plain test pins the numbers that
 * saved data relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/game_types.h"

namespace {

template <class E>
class EnumNameTable : public ::testing::Test {};
using Enums =
    ::testing::Types<GameType, LevelType, WeatherType, LaneType, GameStatus, CameraMode, ControlMode, AccelerationMode,
                     AIType, RaceMode, RacingType, CarType, CarStatus, CollisionType, MenuState>;
TYPED_TEST_SUITE(EnumNameTable, Enums);

// A new enum is covered by adding it to the type list above. Text that matches nothing, the empty
// string included, must give no value rather than a first or default one.
TYPED_TEST(EnumNameTable, EveryValueReadsBackByNameInAnyCaseAndByNumber) {
    for (const TypeParam value : enumValues<TypeParam>()) {
        std::string name = enumName(value);
        EXPECT_EQ(parseEnum<TypeParam>(name), value) << name;
        std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(parseEnum<TypeParam>(name), value) << name;
        EXPECT_EQ(parseEnum<TypeParam>(std::to_string(static_cast<int>(value))), value);
    }
    EXPECT_FALSE(parseEnum<TypeParam>("")) << "empty";
    EXPECT_FALSE(parseEnum<TypeParam>("no such value"));
}

TEST(EnumNameTable, NumbersStoredInProfilesAndDataStayFixed) {
    // Inserting or reordering enumerators shifts these numbers and changes the meaning of data
    // already stored.
    EXPECT_EQ(static_cast<int>(GameType::FreeRide), 5);
    EXPECT_EQ(static_cast<int>(LevelType::Desert2), 6);
    EXPECT_EQ(static_cast<int>(CameraMode::NONE), 4);
    EXPECT_EQ(static_cast<int>(CollisionType::NONE), 4);
    EXPECT_EQ(static_cast<int>(MenuState::DAILY_RACES_MENU), 11);
    EXPECT_EQ(enumName(RacingType::RewardRacing), "RewardRacing");
    EXPECT_EQ(enumName(CarStatus::SMALL_HIT), "SMALL_HIT");
}

}  // namespace
