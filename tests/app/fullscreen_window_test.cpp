// Fullscreen in a real window under Xvfb on a 1920x1080 screen with no window manager, started
// with --fullscreen or switched with F11 during a night ride: the ride and the HUD fill the whole
// screen, not the 1280x720 corner the window had.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "support/surface_pixel.h"
#include "support/temp_dir.h"
#include "support/window_play.h"

namespace {

struct Switch {
    const char* name;
    const char* flag;
    const char* keys;
};
void PrintTo(const Switch& s, std::ostream* os) { *os << s.name; }

class Fullscreen : public ::testing::TestWithParam<Switch> {};

// Pixels brighter than `level` (sum of the channels) in a rectangle.
int bright(const SDL_Surface& s, int x0, int y0, int x1, int y1, int level = 450) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Uint8* p = test::pixelBytes(s, x, y);
            n += p[0] + p[1] + p[2] > level;
        }
    return n;
}

TEST_P(Fullscreen, TheRideAndTheHudFillTheScreen) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    test::TempDir dir;
    const std::string args =
        std::string(GetParam().flag) + " --run FreeRide,Village,Night --seed 7 --autopilot --profile " +
        (dir / "profile.db").string() + " --frames 600 --screenshot " + (dir / "ride.png").string();
    ASSERT_EQ(test::playInWindow(args, GetParam().keys, dir.path(), dir / "game.log", "1920x1080"), 0);
    std::ifstream logFile(dir / "game.log");
    const std::string log{std::istreambuf_iterator<char>(logFile), {}};
    EXPECT_NE(log.find("fullscreen at 1920x1080"), std::string::npos) << log;

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load((dir / "ride.png").string().c_str()),
                                                                          &SDL_FreeSurface);
    ASSERT_TRUE(loaded) << IMG_GetError();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> ride(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    ASSERT_EQ(ride->w, 1920);
    ASSERT_EQ(ride->h, 1080);
    // The night sky above the road, where the old corner left the screen blank and light.
    EXPECT_LT(bright(*ride, 200, 0, 1500, 60), 2000) << "the top of the screen is drawn";
    // The HUD's score, speed and distance texts in the top right corner of the whole screen.
    EXPECT_GT(bright(*ride, 1600, 0, 1920, 300), 150) << "the HUD at the screen's corner";
    // The road's markings under the lamps reach the bottom of the screen.
    EXPECT_GT(bright(*ride, 0, 800, 1920, 1080, 300), 1000) << "the road down to the screen's bottom";
}

INSTANTIATE_TEST_SUITE_P(Ways, Fullscreen,
                         ::testing::Values(Switch{"StartedFullscreen", "--fullscreen", ""},
                                           Switch{
                                               "SwitchedWithF11", "",
                                               "win=$(xdotool search --sync --onlyvisible --name Lanesplit | head -1)\n"
                                               "w 'starting a FreeRide run'\nxdotool key --window $win F11\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
