// Recorded input timelines: edges on their frames, held keys between, the steering axis from
// held keys, and a broken recording refused with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/input/input_timeline.h"
#include "support/temp_dir.h"

namespace {

// On a refused text the test fails with the parser's reason, and the empty timeline returned
// spares the caller from dereferencing an empty optional.
engine::InputTimeline parsed(const std::string& text) {
    std::string error;
    auto t = engine::InputTimeline::parse(text, error);
    EXPECT_TRUE(t) << error;
    return t ? std::move(*t) : engine::InputTimeline{};
}

TEST(InputTimeline, PlaysEdgesOnTheirFramesAndHoldsBetween) {
    // The events are listed with frame 2 before frame 0 on purpose: the frame number decides when
    // an event plays, not its place in the list. Each next() yields one frame, starting at 0.
    auto t = parsed(R"({"events": [{"frame": 2, "up": ["left"], "buttonsUp": [2]},
                                   {"frame": 0, "down": ["left", "up"], "buttonsDown": [2]}]})");
    const engine::InputState f0 = t.next();
    EXPECT_TRUE(f0.keysDown.contains("left"));
    EXPECT_TRUE(f0.buttonsDown[2]);
    EXPECT_FLOAT_EQ(f0.horizontalRaw, -1.0f);
    // Frame 1 has no event of its own, so it shows what is carried over: keys and buttons stay
    // held while their edges are cleared.
    const engine::InputState f1 = t.next();
    EXPECT_TRUE(f1.keys.contains("left"));
    EXPECT_TRUE(f1.keysDown.empty());
    EXPECT_TRUE(f1.buttons[2]);
    EXPECT_FALSE(f1.buttonsDown[2]);
    // Only "left" is released. "up" has no release in the recording and stays held, and with no
    // steering key left the axis returns to 0.
    const engine::InputState f2 = t.next();
    EXPECT_TRUE(f2.keysUp.contains("left"));
    EXPECT_TRUE(f2.buttonsUp[2]);
    EXPECT_FALSE(f2.keys.contains("left"));
    EXPECT_TRUE(f2.keys.contains("up"));
    EXPECT_FLOAT_EQ(f2.horizontalRaw, 0.0f);
}

TEST(InputTimeline, KeyboardAliasesMeanWhatTheyMeanOnTheKeyboard) {
    // The state holds the canonical name, not the recorded one: w is reported as "up", and d
    // steers to the right like an arrow key. The release goes through the same mapping, otherwise
    // "up" would stay held forever.
    auto t = parsed(R"({"events": [{"frame": 0, "down": ["w", "d"]}, {"frame": 1, "up": ["w"]}]})");
    const engine::InputState f0 = t.next();
    EXPECT_TRUE(f0.keysDown.contains("up"));
    EXPECT_TRUE(f0.keys.contains("up"));
    EXPECT_FLOAT_EQ(f0.horizontalRaw, 1.0f);
    EXPECT_TRUE(t.next().keysUp.contains("up"));
}

struct BrokenCase {
    const char* name;
    const char* text;
    const char* reason;  // a part of the message
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenTimeline : public ::testing::TestWithParam<BrokenCase> {};

// Only a part of the message is compared, so the rest of its wording may change.
TEST_P(BrokenTimeline, IsRefusedWithTheEventAndTheReason) {
    std::string error;
    EXPECT_FALSE(engine::InputTimeline::parse(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Messages count events from 1, so the second entry is event 2. The huge frame is 2^64 - 1, which
// would turn into -1 if it were forced into a signed 64-bit number. Key names are case-sensitive,
// hence "UP" is unknown. An unknown field is an error rather than ignored, because a misspelt
// "dwn" would otherwise drop the key press without a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTimeline,
    ::testing::Values(
        BrokenCase{"truncated", R"({"events": [{"frame": 3, "down": ["up"]})", "parse error"},
        BrokenCase{"no_frame", R"({"events": [{"down": ["up"]}]})", "event 1: "},
        BrokenCase{"negative_frame", R"({"events": [{"frame": -1}]})", "event 1: frame -1 is out of range"},
        BrokenCase{"fractional_frame", R"({"events": [{"frame": 1}, {"frame": 2.5}]})",
                   "event 2: frame 2.5 is not a whole number"},
        BrokenCase{"huge_frame", R"({"events": [{"frame": 18446744073709551615}]})",
                   "frame 18446744073709551615 is out of range"},
        BrokenCase{"shouted_key", R"({"events": [{"frame": 1, "down": ["UP"]}]})", "unknown key \"UP\""},
        BrokenCase{"made_up_key", R"({"events": [{"frame": 1, "up": ["warp drive"]}]})", "unknown key \"warp drive\""},
        BrokenCase{"button_out_of_range", R"({"events": [{"frame": 1, "buttonsDown": [16]}]})", "button 16"},
        BrokenCase{"misspelt_field", R"({"events": [{"frame": 1, "dwn": ["up"]}]})", "event 1: unknown field \"dwn\""},
        BrokenCase{"keys_not_a_list", R"({"events": [{"frame": 1, "down": "up"}]})", "event 1: "}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

struct FileCase {
    const char* name;
    std::filesystem::path file;
    const char* reason;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class UnreadableTimeline : public ::testing::TestWithParam<FileCase> {};

// Refused before reading: /dev/zero would otherwise be read until memory runs out.
TEST_P(UnreadableTimeline, IsRefusedBeforeItIsRead) {
    std::string error;
    EXPECT_FALSE(engine::InputTimeline::load(GetParam().file, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// A missing path gets the same message as a device or a folder, since none of the three is a
// regular file.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableTimeline,
                         ::testing::Values(FileCase{"missing", "/nonexistent/timeline.json", "not a regular file"},
                                           FileCase{"device", "/dev/zero", "not a regular file"},
                                           FileCase{"folder", "/tmp", "not a regular file"}),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(InputTimeline, AnOversizedFileIsRefused) {
    test::TempDir dir;
    const auto file = dir / "big.json";
    // 5 << 20 is 5,242,880 bytes. The temporary stream is closed at the end of this statement, so
    // the file has its full size before load() looks at it.
    std::ofstream(file) << std::string(5u << 20, ' ');
    std::string error;
    EXPECT_FALSE(engine::InputTimeline::load(file, error));
    // Spaces alone are not valid JSON either, so this wording shows that the size was the reason
    // and not the parser.
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

}  // namespace
