// The HUD and the results screen drawn by the off-screen renderer, as a player sees them.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL2/SDL_image.h>

#include "engine/input/input.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "riding/car_controller.h"
#include "run_screens_fixture.h"
#include "runs/game_over_controller.h"
#include "runs/in_game_controller.h"
#include "support/surface_pixel.h"

namespace {

using GC = GameController;

// Adds drawing to the screen fixture: a test sets up the figures, steps frames until the screen
// has settled, calls render and checks single pixels or labels.
struct RunScreensPicture : RunScreensTest {
    engine::SceneRenderer renderer;
    // LANESPLIT_PICTURES keeps the pictures for a look; otherwise they go to the temp folder.
    std::filesystem::path folder() const {
        const char* keep = std::getenv("LANESPLIT_PICTURES");
        return keep ? std::filesystem::path(keep) : dir.path();
    }
    glm::u8vec4 pixel(SDL_Surface* s, int x, int y) {
        const SDL_Color c = test::pixelColor(*s, x, y);
        return {c.r, c.g, c.b, c.a};
    }
    // Draws the scene first and the interface over it on the same surface, saves that as PNG and
    // loads the file again, so the pixels checked are those of the saved picture. The caller owns
    // the result, which is null if loading fails; tests assert it before reading pixels.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> render(const char* name) {
        engine::RenderSettings::current() = {};
        // Matches the surface size, so that fixed pixel positions in the tests stay valid.
        engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
        engine::OffscreenSurface surface(1280, 720);
        renderer.draw(surface.renderer(), 1280, 720, world, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(world);
        const auto file = folder() / name;
        EXPECT_TRUE(surface.savePng(file));
        return {IMG_Load(file.string().c_str()), SDL_FreeSurface};
    }
};

TEST_F(RunScreensPicture, MultiplierBadgeSlidesIntoView) {
    DataController::setQualityLevel(2);
    auto& bike = world.createObject("bike")->addComponent<CarController>();
    // With the component disabled, the bike should keep the speed and distance set here while
    // frames are stepped.
    bike.setEnabled(false);
    bike.currentSpeed = 187.4f;
    bike.totalDistance = 3420;
    GC::carController = &bike;
    InGameController& hud = InGameController::create(world);
    world.frame(1 / 60.0f);
    GC::selfScore = 48210;
    GC::selfScoreMultiplier = 3;
    GC::lastSelfNearPassTime = static_cast<float>(world.time().time) - 1.0f;
    GC::currentHighSpeedDuration = 6.3f;
    data->setCameraMode(CameraMode::FRONT);
    hud.displayBrokenGlass(false);
    hud.playNearMissAnimation(0.4f, 300);
    hud.startTimer(0);
    // Half a second of frames gives the badge time to slide in before the picture is taken.
    for (int i = 0; i < 30; ++i) world.frame(1 / 60.0f);
    auto shown = render("hud.png");
    ASSERT_TRUE(shown);
    // A point 55 pixels from the right edge and 30 from the top, inside the badge when it is
    // shown. The same point is read again below, and the gap between the limits, above 150 against
    // below 100, tells badge from panel.
    const glm::u8vec4 badge = pixel(shown.get(), 1225, 30);
    EXPECT_GT(badge.g, 150);  // the green badge
    EXPECT_LT(badge.b, 60);

    GC::selfScoreMultiplier = 1;
    for (int i = 0; i < 2; ++i) world.frame(1 / 60.0f);
    auto hidden = render("hud_no_multiplier.png");
    ASSERT_TRUE(hidden);
    EXPECT_LT(pixel(hidden.get(), 1225, 30).g, 100);  // the dark score panel, the badge off screen
}

TEST_F(RunScreensPicture, ResultsScreen) {
    ApplicationController::setCurrentGameType(GameType::Police);
    ApplicationController::currentWeatherType = WeatherType::Night;
    GC::finalDistance = 2.5f;
    GC::finalNearPassCount = 10;
    GC::finalEliminatedPolice = 3;
    GC::finalScore = 12345;
    map().lastRaceId = 1;
    // Lowers race 1's prize from the fixture's 2000 to 1000, on the race that lastRaceId names.
    map().races[1].prizeCoin = 1000;
    engine::Platform::current().ads.interstitialReady = false;
    GameOverController& screen = GameOverController::create(world);
    screen.displayGameOverScreen(false);
    // 2.5 s of frames, so that picture and total are taken after the screen has had time to finish
    // its animations.
    for (int i = 0; i < 150; ++i) world.frame(1 / 60.0f);
    auto picture = render("results.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(screen.totalCoinsLabel->text, "1,167C");
}

}  // namespace
