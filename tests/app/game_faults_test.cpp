// The built game against what goes wrong around it: signals, a second game on the same
// profile, broken recordings and run names, and files only the player may read.
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

// A file that does not exist yet reads as an empty string, so polling it before the game has
// created it is just a miss, not an error.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits until the game's output says it has started, or a few seconds went by.
bool waitFor(const std::filesystem::path& output, const std::string& line) {
    // 200 tries with 50 ms between them make about 10 seconds. The whole file is read again each
    // time, so a line caught half written is found on a later try.
    for (int i = 0; i < 200; ++i) {
        if (readText(output).find(line) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The mask keeps the permission bits and drops the file type: a regular file's 0100600 becomes
// 0600. A failed stat gives 0, which equals none of the modes expected below, so a missing file
// fails the check.
unsigned mode(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777u : 0u;
}

struct Signal {
    const char* name;
    int number;
};
// GoogleTest finds this overload by the argument's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const Signal& s, std::ostream* os) { *os << s.name; }

class EndlessHeadlessRun : public ::testing::TestWithParam<Signal> {};

TEST_P(EndlessHeadlessRun, EndsCleanlyWithTheProfileSavedAndTheLogFlushed) {
    test::TempDir dir;
    const auto output = dir / "output.txt";
    // There is no --frames here, so the run has no set end and the signal has to stop it.
    test::GameProcess game({"--headless", "--profile", (dir / "profile.db").string()}, output,
                           {"XDG_STATE_HOME=" + (dir / "state").string()});
    // The signal must not go out before the game is up, or the test would hit the start instead of
    // a running game.
    ASSERT_TRUE(waitFor(output, "launch 1 of this installation")) << readText(output);
    EXPECT_EQ(game.stop(GetParam().number), 0) << readText(output);
    EXPECT_NE(readText(dir / "state/lanesplit/lanesplit.log").find("launch 1 of this installation"), std::string::npos)
        << "the log file holds what was logged";
    // Opened only once the game has ended, because a running game keeps its profile to itself, as
    // SecondGame checks.
    auto store = engine::KeyValueStore::openFile(dir / "profile.db");
    EXPECT_EQ(store->getInt("launchCount"), 1);
    EXPECT_GT(store->getFloat("totalPlayedSeconds"), 0.0f) << "the quit saved the time played";
}

// The generator puts the signal's name at the end of the test name, as in
// Signals/EndlessHeadlessRun.[...]/SIGTERM.
INSTANTIATE_TEST_SUITE_P(Signals, EndlessHeadlessRun,
                         ::testing::Values(Signal{"SIGTERM", SIGTERM}, Signal{"SIGINT", SIGINT}),
                         [](const ::testing::TestParamInfo<Signal>& info) { return std::string(info.param.name); });

TEST(SecondGame, OnTheSameProfileIsRefused) {
    test::TempDir dir;
    const auto profile = (dir / "profile.db").string();
    const auto output = dir / "first.txt";
    test::GameProcess first({"--headless", "--profile", profile}, output);
    // The first game must hold the profile before the second starts, otherwise the second could
    // get it and the refusal would land on the wrong process.
    ASSERT_TRUE(waitFor(output, "launch 1 of this installation")) << readText(output);
    // --frames 5 bounds this run, so a second game that is wrongly let in ends by itself and shows
    // up as a wrong exit code.
    const test::GameOutcome second = test::runGame({"--headless", "--frames", "5", "--profile", profile});
    EXPECT_EQ(second.code, 2);
    EXPECT_NE(second.output.find("in use by another running game"), std::string::npos) << second.output;
    EXPECT_EQ(first.stop(SIGTERM), 0);
    // The same command as the refused one; only the first game is gone, so the hold must end with
    // its process.
    EXPECT_EQ(test::runGame({"--headless", "--frames", "5", "--profile", profile}).code, 0) << "free again";
}

TEST(PrivateFiles, TheProfileAndTheLogAreTheUsersOnly) {
    test::TempDir dir;
    // Without --profile the game picks and creates its own places, here moved under the temporary
    // folder by the XDG variables.
    const auto outcome = test::runGame({"--headless", "--frames", "5"}, {"XDG_DATA_HOME=" + (dir / "data").string(),
                                                                         "XDG_STATE_HOME=" + (dir / "state").string()});
    ASSERT_EQ(outcome.code, 0) << outcome.output;
    EXPECT_EQ(mode(dir / "data/lanesplit"), 0700u);
    EXPECT_EQ(mode(dir / "data/lanesplit/profile.db"), 0600u);
    EXPECT_EQ(mode(dir / "state/lanesplit"), 0700u);
    EXPECT_EQ(mode(dir / "state/lanesplit/lanesplit.log"), 0600u);
}

struct Refusal {
    const char* name;
    // An argument starting with "@" names a file in the test's temporary folder, whose path is not
    // known when the table is built.
    std::vector<std::string> args;
    const char* says;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, ExitsWithCode2AndSaysWhy) {
    test::TempDir dir;
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before the game reads them.
    std::ofstream(dir / "shouting.json") << R"({"events": [{"frame": 0, "down": ["UP"]}]})";
    std::ofstream(dir / "half.json") << R"({"events": [{"frame": 0, "down": ["up"]}, {"frame": 2.5}]})";
    std::vector<std::string> args{"--profile", (dir / "profile.db").string()};
    // "@half.json" becomes the path of half.json in the folder; "/dev/zero" passes unchanged.
    for (const std::string& a : GetParam().args) args.push_back(a.starts_with("@") ? (dir / a.substr(1)).string() : a);
    const test::GameOutcome outcome = test::runGame(args);
    // Every refusal shares code 2, so only the text below shows that the game stopped for the
    // expected reason.
    EXPECT_EQ(outcome.code, 2) << outcome.output;
    EXPECT_NE(outcome.output.find(GetParam().says), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(
        Refusal{"unknown_key", {"--headless", "--frames", "5", "--input", "@shouting.json"}, "unknown key \"UP\""},
        Refusal{"fractional_frame", {"--headless", "--frames", "5", "--input", "@half.json"}, "event 2: frame 2.5"},
        Refusal{"device_as_recording", {"--headless", "--frames", "5", "--input", "/dev/zero"}, "not a regular file"},
        Refusal{
            "bad_game_type", {"--headless", "--run", "Bogus,Village,Day"}, "game type 'Bogus' is not one of Missions"},
        Refusal{"bad_level", {"--headless", "--run", "FreeRide,Moon,Day"}, "level 'Moon' is not one of Village"},
        Refusal{"bad_weather",
                {"--headless", "--run", "FreeRide,Village,Fog"},
                "weather 'Fog' is not one of Day Evening Night"},
        Refusal{"shot_past_the_last_frame", {"--headless", "--frames", "10", "--shot", "20:x.png"}, "past --frames 10"},
        Refusal{"shot_into_no_folder",
                {"--headless", "--frames", "10", "--shot", "5:/nonexistent/x.png"},
                "no folder /nonexistent"},
        Refusal{"shot_onto_a_folder", {"--headless", "--frames", "10", "--shot", "5:/tmp"}, "/tmp is a folder"},
        Refusal{"screenshot_into_no_folder",
                {"--headless", "--frames", "10", "--screenshot", "/nonexistent/x.png"},
                "no folder /nonexistent"},
        Refusal{"window_without_a_display", {"--frames", "10"}, "no display"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
