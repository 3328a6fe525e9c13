// The career race HUD and its race end drawn by the off-screen renderer: every text fits its
// box at both window sizes, and the pictures can be kept for a look (LANESPLIT_PICTURES).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/text_cache.h"
#include "engine/ui/graphics.h"
#include "engine/ui/walk.h"
#include "runs/career_race_fixture.h"
#include "support/temp_dir.h"

namespace {

struct CareerRacePicture : CareerRaceTest {
    test::TempDir dir;

    std::filesystem::path folder() const {
        const char* keep = std::getenv("LANESPLIT_PICTURES");
        return keep ? std::filesystem::path(keep) : dir.path();
    }

    // Draws the frame at w x h and checks every text of the two HUDs inside its box, the
    // way the renderer lays it out.
    void drawAndCheckTexts(int w, int h, const std::string& name) {
        engine::Screen::current() = {w, h, 0, 0, w, h};
        engine::OffscreenSurface surface(w, h);
        engine::SceneRenderer scene;
        scene.draw(surface.renderer(), w, h, world, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(world);
        EXPECT_TRUE(surface.savePng(folder() / (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png")));
        engine::TextCache texts(surface.renderer());
        int checked = 0;
        for (const engine::ui::Element& e : engine::ui::walk(world)) {
            const engine::Object* root = e.object;
            while (root->parent()) root = root->parent();
            if (root->name != "InGameHUD" && root->name != "RacingHUD") continue;
            const auto* text = e.object->getComponent<engine::ui::Text>();
            if (!text || text->text.empty() || e.alpha <= 0) continue;
            int px = static_cast<int>(std::lround(text->fontSize * e.scale));
            if (text->bestFit)
                px = texts.fitPixelSize(text->text, px, static_cast<int>(std::lround(text->minFontSize * e.scale)),
                                        e.rect.w, e.rect.h);
            const auto* drawn = texts.get(text->text, px, text->bestFit ? 0 : static_cast<int>(e.rect.w));
            ASSERT_NE(drawn, nullptr);
            EXPECT_LE(drawn->width, e.rect.w + 1) << e.object->name << " \"" << text->text << "\" at " << w << "x" << h;
            EXPECT_LE(drawn->height, e.rect.h + 1)
                << e.object->name << " \"" << text->text << "\" at " << w << "x" << h;
            ++checked;
        }
        EXPECT_GT(checked, 10);
    }
};

TEST_F(CareerRacePicture, EveryTextOfTheRaceAndItsEndFitsItsBox) {
    DataController::setQualityLevel(2);
    engine::RenderSettings::current() = {};
    startRace(LevelType::Village, 2);
    // The longest readouts a race shows: almost at the line, flat out, a big score.
    const float line = race().distance / 1000.0f;
    place(0, line - 0.2f);
    place(1, line - 0.12f);  // ahead, close enough for its marker
    place(2, line - 0.21f);
    place(3, line - 0.5f);
    GameController::carController->currentSpeed = 288.0f;
    GameController::selfScore = 9876543;
    run(0.1f);
    ASSERT_EQ(GameController::gameStatus(), GameStatus::INGAME);
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) drawAndCheckTexts(w, h, "career_race");

    place(0, race().distance / 1000.0f + 0.01f);
    run(1.7f);
    ASSERT_TRUE(RacingUIController::isOpen());
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) drawAndCheckTexts(w, h, "career_race_end");
}

TEST_F(CareerRacePicture, EliminationRaceDropsARacerOnScreen) {
    DataController::setQualityLevel(2);
    engine::RenderSettings::current() = {};
    startRace(LevelType::Desert, 2);
    const float km[] = {1.0f, 1.1f, 0.7f, 0.95f};
    for (int i = 0; i < 4; ++i) place(i, km[i]);
    hud->raceTimer = 0.001f;
    run(0.2f);
    ASSERT_TRUE(racer(2).eliminated);
    drawAndCheckTexts(1280, 720, "career_elimination");
}

}  // namespace
