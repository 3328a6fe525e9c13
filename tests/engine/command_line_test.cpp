// The built game binary: bad usage exits 2; headless runs finish and can take a screenshot.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <string>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace {

int run(const std::string& args) {
    const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + LANESPLIT_BINARY_DIR "/lanesplit " +
                            args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CommandLine : public ::testing::TestWithParam<const char*> {};

TEST_P(CommandLine, BadUsageExitsWithCode2) { EXPECT_EQ(run(GetParam()), 2) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(BadUsage, CommandLine,
                         ::testing::Values("--bogus", "--frames 0", "--frames ten", "--window 12",
                                           "--window 100000x20", "--seed -1", "--server ftp://x",
                                           "--server http://127.0.0.1:99999", "--server http://example.org",
                                           "--server 'http://127.0.0.1:1@evil.example/'",
                                           "--headless extra", "--run FreeRide,Village", "--run Bogus,Village,Day",
                                           "--run FreeRide,Village,Day,Night", "--run FreeRide,9,Day",
                                           "--shot 0:x.png", "--shot x.png", "--input /nonexistent.json"));

TEST(CommandLineRun, HeadlessScreenshotWorksWithNoDisplay) {
    const auto dir = std::filesystem::temp_directory_path() / ("lanesplit-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto shot = dir / "shot.png";
    EXPECT_EQ(run("--headless --frames 3 --server 'https://[::1]:8787' --profile " + (dir / "p.db").string() +
                  " --screenshot " + shot.string()),
              0);
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    SDL_FreeSurface(s);
    std::filesystem::remove_all(dir);
}

}  // namespace
