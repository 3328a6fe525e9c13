/*
 * Checks how JSON values are read into plain numbers and into whole records. A number that does
 * not fit its target is refused with an exception, never rounded or wrapped, and inside a record
 * the message gains the path to the member.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/json_record.h"
#include "online/multi_player_game_type.h"

namespace {

using nlohmann::json;

TEST(JsonRecord, NumbersAreReadOnlyWhenTheyFit) {
    struct Case {
        const char* text;
        bool fits;
        int value;
    };
    // 5.0 is taken because it has no fraction, while 2147483648 is one above the largest int.
    for (const Case c :
         {Case{"5", true, 5}, Case{"5.0", true, 5}, Case{"-2147483648", true, INT32_MIN}, Case{"5.5", false, 0},
          Case{"1e30", false, 0}, Case{"2147483648", false, 0}, Case{"\"7\"", false, 0}, Case{"true", false, 0}}) {
        int out = 0;
        if (c.fits) {
            json_record::read(json::parse(c.text), out);
            EXPECT_EQ(out, c.value) << c.text;
        } else {
            EXPECT_THROW(json_record::read(json::parse(c.text), out), std::invalid_argument) << c.text;
        }
    }
    float f = 0;
    EXPECT_THROW(json_record::read(json::parse("1e300"), f), std::invalid_argument);
    std::uint8_t byte = 0;
    EXPECT_THROW(json_record::read(json::parse("256"), byte), std::invalid_argument);
}

TEST(JsonRecord, ARecordKeepsWhatIsMissingAndNamesTheBadMember) {
    MultiPlayerGameType room;
    room.Name = "kept";
    // An absent member and a null one are both accepted, and the name set beforehand survives.
    json_record::read(json::parse(R"({"RoomID": 3, "Bet": null})"), room);
    EXPECT_EQ(room.RoomID, 3);
    EXPECT_EQ(room.Name, "kept");
    try {
        json_record::read(json::parse(R"({"Color": {"r": 300}})"), room);
        ADD_FAILURE() << "a colour above 255 was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Color: r: number out of range");
    }
    const json written = json_record::write(room);
    MultiPlayerGameType back;
    json_record::read(written, back);
    // The written forms are compared, so a member lost in either direction shows up without an
    // equality operator on the record.
    EXPECT_EQ(json_record::write(back), written);
}

}  // namespace
