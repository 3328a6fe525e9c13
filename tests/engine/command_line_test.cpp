// The built game binary: bad usage exits 2; headless runs finish and take screenshots at the window size.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Runs the binary through the shell with both display variables removed, so a run can't lean on
// the desktop of whoever starts the tests. The shell splits and unquotes args, which is why some
// URLs carry single quotes. Returns the exit code, or -1 if the process did not exit normally, so
// a crash matches neither 0 nor 2.
int run(const std::string& args) {
    const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + LANESPLIT_BINARY_DIR "/lanesplit " +
                            args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CommandLine : public ::testing::TestWithParam<const char*> {};

TEST_P(CommandLine, BadUsageExitsWithCode2) { EXPECT_EQ(run(GetParam()), 2) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(BadUsage, CommandLine,
                         ::testing::Values("--bogus", "--frames 0", "--frames ten", "--window 12", "--window 100000x20",
                                           "--seed -1", "--server ftp://x", "--server http://127.0.0.1:99999",
                                           "--server http://example.org", "--server 'http://127.0.0.1:1@evil.example/'",
                                           "--headless extra", "--run FreeRide,Village", "--run Bogus,Village,Day",
                                           "--run FreeRide,Village,Day,Night", "--run FreeRide,9,Day", "--shot 0:x.png",
                                           "--shot x.png", "--input /nonexistent.json"));

TEST(CommandLineRun, HeadlessScreenshotsWorkWithNoDisplayAtTheWindowSize) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("lanesplit-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* args;
        int width, height;
    };
    // The first case passes no window option and so pins the default size, 1280 by 720.
    for (const Case& c : {Case{"", 1280, 720}, Case{"--window 1600x900", 1600, 900},
                          Case{"--window 640x480 --run FreeRide,Village,Day", 640, 480}}) {
        // One run writes two images by separate routes: --shot with a frame number, here 2 of the
        // 3 frames, and --screenshot.
        const auto shot = dir / "shot.png", frame = dir / "frame2.png";
        EXPECT_EQ(run(std::string("--headless --frames 3 --server 'https://[::1]:8787' ") + c.args + " --profile " +
                      (dir / "p.db").string() + " --shot 2:" + frame.string() + " --screenshot " + shot.string()),
                  0)
            << c.args;
        for (const auto& file : {shot, frame}) {
            SDL_Surface* s = IMG_Load(file.string().c_str());
            ASSERT_NE(s, nullptr) << c.args << ": " << IMG_GetError();
            EXPECT_EQ(s->w, c.width) << c.args;
            EXPECT_EQ(s->h, c.height) << c.args;
            SDL_FreeSurface(s);
            // The next case uses the same file names; without the removal a run that wrote nothing
            // could pass on the previous case's image.
            std::filesystem::remove(file);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
