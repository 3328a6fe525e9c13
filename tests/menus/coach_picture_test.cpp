// The tutorial spotlight and the coach drawn off screen as a player sees them: the screen
// darkened but for a circle on the element; LANESPLIT_PICTURES keeps the pictures.
#include "career/tutorial/trainer_controller.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "menu_scene_fixture.h"
#include "menus/widgets/highlight_controller.h"
#include "support/picture_file.h"
#include "support/temp_dir.h"

namespace {

// Draws the menu with the coach or spotlight over it into a PNG, reads that file back and measures
// brightness around chosen points. draw() paints the 3D scene first and the interface over it, and
// centreOf() turns an element's path into the point to measure. Screen and surface share one size,
// so interface coordinates serve directly as pixel coordinates.
struct CoachPicture : MenuSceneTest {
    test::TempDir dir;
    test::Picture draw(const std::string& name) {
        engine::OffscreenSurface surface(1280, 720);
        engine::SceneRenderer scene;
        scene.draw(surface.renderer(), 1280, 720, world, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(world);
        const auto file = test::pictureFolder(dir.path()) / (name + ".png");
        // EXPECT, because a gtest ASSERT needs a function returning void; callers assert on the
        // returned picture instead.
        EXPECT_TRUE(surface.savePng(file));
        return test::Picture(file);
    }
    // Mean brightness of the pixels in a box around a point.
    static float brightness(const test::Picture& picture, glm::vec2 at, int half = 6) {
        float sum = 0;
        for (int y = int(at.y) - half; y < int(at.y) + half; ++y)
            for (int x = int(at.x) - half; x < int(at.x) + half; ++x)
                sum += static_cast<float>(picture.brightness(x, y));
        // The box is half open, 2 * half pixels a side: half = 6 gives 12 x 12 = 144 = 4 * 6 * 6.
        // Keep the point at least half pixels from the picture's edges.
        return sum / static_cast<float>(4 * half * half);
    }
    glm::vec2 centreOf(const std::string& path) { return engine::ui::screenRect(*world.find(path)).center(); }
};

TEST_F(CoachPicture, TheSpotlightLeavesOnlyItsElementLit) {
    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    knownPlayer();
    openMenu();
    frames(30);
    auto before = draw("home_before_spotlight");
    ASSERT_TRUE(before);
    HighlightController::show(engine::ui::get<engine::ui::Image>(*world.find("MainMenu"), "container/play"), 60,
                              text("featureQuestsTitle"), text("featureQuestsDescription"));
    frames(40);
    auto lit = draw("spotlight");
    ASSERT_TRUE(lit);
    const glm::vec2 play = centreOf("MainMenu/container/play");
    // The same spot is compared in both pictures, so the button's own colours cancel out.
    EXPECT_NEAR(brightness(lit, play), brightness(before, play), 3.0f) << "the element is not darkened";
    const glm::vec2 far{60, 660};
    EXPECT_LT(brightness(lit, far), brightness(before, far) * 0.5f) << "the rest is";
}

TEST_F(CoachPicture, TheCoachTypesItsLineAndThenPointsAtTheGarage) {
    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    prefs().setString("name", "Rider");
    openMenu();
    frames(150);
    auto typing = draw("trainer_line");
    ASSERT_TRUE(typing);
    TrainerController& coach = *TrainerController::instance();
    // A frame after each tap lets the coach handle them one at a time instead of six in one frame.
    for (int tap = 0; tap < 6; ++tap) {
        coach.buttonNextClicked();
        frames(1);
    }
    frames(90);
    auto pointing = draw("trainer_garage");
    ASSERT_TRUE(pointing);
    const glm::vec2 garage = centreOf("MainMenu/container/garage");
    // Unlike the spotlight test, this compares two places within one picture.
    EXPECT_GT(brightness(pointing, garage), brightness(pointing, {1200, 400}) * 2.0f) << "the garage button stands out";
}

}  // namespace
