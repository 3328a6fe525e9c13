// A scripted free ride played by the built game: in a real window under Xvfb to the results
// screen, with screenshots a player would see, and headless with the same end result.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "support/surface_pixel.h"
#include "support/temp_dir.h"
#include "support/window_play.h"

namespace {

const std::string kScript = std::string(LANESPLIT_DATA_DIR) + "/../tests/app/data/free_ride.json";
constexpr const char* kRun = " --run FreeRide,Village,Night --seed 7 ";
constexpr int kRideFrame = 400;       // riding, HUD on screen
constexpr int kResultsFrames = 1200;  // crashed, results counted up

struct Outcome {
    int code = -1;
    std::string output;
};

Outcome run(const std::string& command) {
    Outcome o;
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), &pclose);
    if (!pipe) return o;
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0;) o.output.append(buf.data(), n);
    const int status = pclose(pipe.release());
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

std::string game(const test::TempDir& dir) {
    return std::string(LANESPLIT_BINARY_DIR "/lanesplit") + kRun + "--input " + kScript + " --profile " +
           (dir / "profile.db").string() + " --frames " + std::to_string(kResultsFrames) + " --shot " +
           std::to_string(kRideFrame) + ":" + (dir / "ride.png").string() + " --screenshot " +
           (dir / "results.png").string();
}

std::string inWindow(const std::string& command) {
    return test::onVirtualScreen("1280x720", std::string("env ") + test::kWindowGameEnv + " " + command);
}

std::string endResult(const std::string& output) {
    const auto at = output.rfind("run ended: ");
    return at == std::string::npos ? std::string{} : output.substr(at, output.find('\n', at) - at);
}

struct Picture {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return;
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    std::array<int, 3> at(int x, int y) const {
        const Uint8* p = test::pixelBytes(*surface, x, y);
        return {p[0], p[1], p[2]};
    }
    // Distinct colours in a band of rows, coarsely quantised.
    std::size_t colours(int y0, int y1) const {
        std::set<int> seen;
        for (int y = y0; y < y1; y += 3)
            for (int x = 0; x < surface->w; x += 3) {
                const auto c = at(x, y);
                seen.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
            }
        return seen.size();
    }
    // Pixels brighter than `level` (sum of the channels) in a rectangle: texts, lamps, markings.
    int bright(int x0, int y0, int x1, int y1, int level = 450) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = at(x, y);
                n += c[0] + c[1] + c[2] > level;
            }
        return n;
    }
};

TEST(ScriptedRun, InTheWindowToTheResultsAndTheSameHeadless) {
    if (!test::haveVirtualScreen()) GTEST_SKIP() << "no Xvfb on this machine";
    test::TempDir windowDir, headlessDir;
    const Outcome window = run(inWindow(game(windowDir)));
    ASSERT_EQ(window.code, 0);

    // The ride: the road, the traffic, the bike and the HUD's readouts on screen.
    const Picture r(windowDir / "ride.png");
    ASSERT_TRUE(r.surface) << IMG_GetError();
    EXPECT_EQ(r.surface->w, 1280);
    EXPECT_GT(r.colours(0, 720), 40u) << "not one flat colour";
    EXPECT_GT(r.colours(360, 720), 12u) << "the road and the bike below the horizon";
    EXPECT_GT(r.bright(1060, 0, 1280, 220), 150) << "the HUD's score, speed and distance texts";
    EXPECT_GT(r.bright(0, 300, 1280, 720, 300), 1000) << "lane markings under the lamps at night";

    // The results screen with the coins the run paid.
    const std::string windowResult = endResult(window.output);
    ASSERT_FALSE(windowResult.empty()) << window.output;
    EXPECT_NE(windowResult.find("FreeRide"), std::string::npos);
    // The script steers past the slow van ahead in its lane; it crashes only after its nitro,
    // lift and first steers, about 0.4 km on.
    const auto distance = windowResult.find("distance ");
    ASSERT_NE(distance, std::string::npos) << windowResult;
    EXPECT_GT(std::stod(windowResult.substr(distance + 9)), 0.3) << windowResult;
    EXPECT_EQ(windowResult.find("coins 0"), std::string::npos) << "the results pay coins: " << windowResult;
    const Picture s(windowDir / "results.png");
    ASSERT_TRUE(s.surface);
    EXPECT_GT(s.bright(300, 40, 980, 600), 2000) << "the results screen's texts";
    // The total coin row's gold text.
    int gold = 0;
    for (int y = 436; y < 478; ++y)
        for (int x = 860; x < 960; ++x) {
            const auto c = s.at(x, y);
            gold += c[0] > 200 && c[1] > 150 && c[2] < 120;
        }
    EXPECT_GT(gold, 30) << "the paid total on the results screen";

    // Headless: same seed, same inputs, same end.
    const Outcome headless = run("env -u DISPLAY " + game(headlessDir) + " --headless");
    ASSERT_EQ(headless.code, 0);
    EXPECT_EQ(endResult(headless.output), windowResult);
}

}  // namespace
