// The built game in a real window under Xvfb, driven with the mouse (xdotool): a fresh profile
// is coached from the menu to the garage, and a player at level 7 meets a locked mode, rides a
// free ride from the menu and comes home, the screen saver off throughout.
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "../menus/menu_scene_fixture.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/walk.h"
#include "support/on_screen.h"
#include "support/surface_pixel.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/window_play.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// The intro's skip button (data/ui/scenario.json) at the top right.
constexpr glm::vec2 kIntroSkip{1168, 42};

// One start of the game in a window; steps are shell lines run against it (see the helpers).
struct Session {
    const test::TempDir& dir;
    std::vector<std::string> steps;

    // Waits (up to 60 s) until the game's log holds the text `count` times.
    void waitFor(const std::string& text, int count = 1) {
        steps.push_back("w '" + text + "' " + std::to_string(count));
    }
    // Clicks, then lets half a second of game time pass.
    void click(glm::vec2 at) {
        steps.push_back("c " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + " 30");
    }
    void key(const std::string& name) { steps.push_back("xdotool key --window $win " + name + "; f 30"); }
    // Waits until the game has stepped that many frames more, however slowly it runs.
    void frames(int count) { steps.push_back("f " + std::to_string(count)); }

    // Runs the steps, then ends the game (SIGTERM), which writes the screenshot of its last frame.
    int run(const std::string& shot) {
        std::string clicks = "win=$(xdotool search --sync --onlyvisible --name Lanesplit | head -1)\nf 60\n";
        for (const std::string& s : steps) clicks += s + "\n";
        clicks += "kill -TERM $game\n";
        const std::string args = "--profile '" + (dir / "profile.db").string() + "' --screenshot '" + shot + "'";
        return test::playInWindow(args, clicks, dir.path(), dir / "game.log");
    }
    std::string log() const { return test::readText(dir / "game.log"); }
};

// Where an element of the menu scene lies in a 1280 × 720 window, from the scene as the game builds it.
struct MenuWindowTest : MenuSceneTest {
    glm::vec2 at(const std::string& path) {
        engine::Object* o = world.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? engine::ui::screenRect(*o).center() : glm::vec2(0);
    }
    void layOut() {
        engine::Screen::current() = {kWidth, kHeight, 0, 0, kWidth, kHeight};
        knownPlayer();
        openMenu();
        test::openEveryContainer(world, {"ProfileEditorScreen", "TrainerScreen", "FreeRide", "Popup"});
        engine::ui::loadLayout(world, "ui/pause_screen.json");
    }
};

struct Shot {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
    explicit Shot(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    std::array<int, 3> px(glm::vec2 p) const {
        const Uint8* c = test::pixelBytes(*surface, int(p.x), int(p.y));
        return {c[0], c[1], c[2]};
    }
    // Pixels close to the colour in a box around a point.
    int near(glm::vec2 p, std::array<int, 3> colour, int half = 30) const {
        int n = 0;
        for (int y = int(p.y) - half; y < int(p.y) + half; ++y)
            for (int x = int(p.x) - half; x < int(p.x) + half; ++x) {
                const auto c = px({x, y});
                n += std::abs(c[0] - colour[0]) + std::abs(c[1] - colour[1]) + std::abs(c[2] - colour[2]) < 40;
            }
        return n;
    }
};

TEST_F(MenuWindowTest, AFreshProfileSkipsTheIntroAndTheCoachTakesItToTheGarage) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    layOut();
    test::TempDir dir;
    Session s{dir, {}};
    s.waitFor("scene scenario loaded");
    s.frames(60);
    s.click(kIntroSkip);
    s.waitFor("scene mainmenu loaded");
    s.frames(90);
    s.click(at("ProfileEditorScreen/container/back"));
    s.waitFor("display_tutorial:Scenario");
    s.frames(72);  // the coach fades in
    // Each tap completes the line being typed, the next one types the next line; the fourth
    // line points at the garage button.
    for (int tap = 0; tap < 6; ++tap) s.click(at("TrainerScreen/container/box"));
    s.frames(90);
    s.click(at("MainMenu/container/garage"));
    s.waitFor("menu: CARSELECT");
    s.waitFor("display_tutorial:FirstMotoBuy");
    s.frames(120);  // the circle closes on the buy button
    const auto shot = dir / "garage.png";
    ASSERT_EQ(s.run(shot.string()), 0) << s.log();

    auto profile = engine::KeyValueStore::openFile(dir / "profile.db");
    EXPECT_EQ(profile->getInt("Landing_CharacterShown"), 1);
    EXPECT_EQ(profile->getInt("Landing_GarageButtonShown"), 1);
    EXPECT_FALSE(profile->getBool("trainingScenario", true)) << "the coach's first step was seen";

    const Shot garage(shot);
    ASSERT_TRUE(garage.surface) << IMG_GetError();
    EXPECT_EQ(garage.surface->w, kWidth);
    if (const char* keep = std::getenv("LANESPLIT_KEEP_SHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "fresh-garage.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST_F(MenuWindowTest, APlayerRidesAFreeRideFromTheMenuAndComesHome) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    layOut();
    test::TempDir dir;
    {
        auto profile = engine::KeyValueStore::openFile(dir / "profile.db");
        profile->setString("name", "Rider");
        profile->setString("lastSelectedCarModel", BikeCatalogue::current().cars.front().model);
        profile->setFloat("playerLevel", 7.2f);
        for (const char* seen : {"scenarioVideo", "trainingScenario", "trainingFreeMode", "trainingPoliceMode"})
            profile->setBool(seen, false);
    }
    Session s{dir, {}};
    s.waitFor("menu: PLAYNOWSCREEN");
    s.frames(60);
    s.click(at("MainMenu/container/modes/BtnOnlineRaces/Lock"));  // online races open at level 9
    s.waitFor("message box: Warning");
    s.key("Escape");
    s.click(at("MainMenu/container/modes/BtnFreeRide"));
    s.waitFor("menu: FREERIDE_MENU");
    s.click(at("FreeRide/container/maps/Village"));
    s.waitFor("starting a FreeRide run in village_");
    s.waitFor("scene village_");
    s.frames(240);  // the countdown
    s.key("Escape");
    s.frames(60);
    s.click(at("PauseScreen/container/buttons/home"));
    s.waitFor("menu: PLAYNOWSCREEN", 2);
    s.frames(60);
    const auto shot = dir / "back-home.png";
    ASSERT_EQ(s.run(shot.string()), 0) << s.log();
    const std::string log = s.log();
    EXPECT_NE(log.find("menu: FREERIDE_MENU"), std::string::npos) << log;
    // The game keeps the screen saver off from its start, in the menus as in the ride.
    const auto off = log.find("screen saver off");
    EXPECT_LT(off, log.find("scene mainmenu loaded")) << log;
    EXPECT_EQ(log.find("screen saver on"), std::string::npos) << log;

    const Shot home(shot);
    ASSERT_TRUE(home.surface) << IMG_GetError();
    EXPECT_GT(home.near(at("MainMenu/container/play"), {0xf2, 0xc2, 0x00}), 1000) << "the home screen's play button";
    if (const char* keep = std::getenv("LANESPLIT_KEEP_SHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "back-home.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
