// The mission map and the mission strip drawn by the off-screen renderer, as a player sees
// them; LANESPLIT_PICTURES keeps the pictures for a look.
#include <algorithm>
#include <string>

#include "../menus/menu_scene_fixture.h"
#include "../runs/run_scene_fixture.h"
#include "career/missions/missions_controller.h"
#include "career/missions/missions_ui_controller.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "riding/traffic_controller.h"
#include "support/picture_file.h"
#include "support/temp_dir.h"

namespace {

// Draws the world at 1280 × 720 and reads the picture back.
test::Picture draw(engine::World& world, const test::TempDir& dir, const std::string& name) {
    const auto file = test::pictureFolder(dir.path()) / (name + ".png");
    // Render settings are shared by the whole process, so they go back to their defaults before
    // the picture is drawn.
    engine::RenderSettings::current() = {};
    // The interface is laid out against this size. It has to match the surface, or the rectangles
    // from screenRect would not fall on the same pixels of the picture.
    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    engine::OffscreenSurface surface(1280, 720);
    engine::SceneRenderer scene;
    // The scene goes first and the interface over it; the other way round the world would paint
    // over the map or the strip.
    scene.draw(surface.renderer(), 1280, 720, world, 0.0f);
    engine::InterfaceRenderer(surface.renderer()).draw(world);
    EXPECT_TRUE(surface.savePng(file));
    return test::Picture(file);
}

// Bright (text) pixels inside the element's rect.
int textIn(const test::Picture& picture, const engine::Object& element) {
    const engine::ui::Rect r = engine::ui::screenRect(element);
    // The rectangle is cut to the picture so that no pixel outside it is read. An element at y 700
    // with height 40 is counted over rows 700 to 719, and one wholly outside gives 0.
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(720, int(r.y + r.h)); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(1280, int(r.x + r.w)); ++x)
            n += picture.brightness(x, y) > 600;
    return n;
}

struct MissionsMapPicture : MenuSceneTest {
    test::TempDir dir;
};

TEST_F(MissionsMapPicture, TheFootTheMiddleAndTheTopOfTheLadder) {
    for (int current : {1, 47, 101}) {
        SCOPED_TRACE(current);
        // Set before the menu is built as well as in draw, so the layout and the opening scroll
        // are worked out for the size that is drawn.
        engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
        knownPlayer();
        prefs().setFloat("playerLevel", 3.0f);
        prefs().setInt("currentMissionId", current);
        prefs().setBool("trainingMap", false);
        openMenu();
        frames(3);
        engine::ui::click(world, "MainMenu/container/modes/BtnMissions");
        frames(2);
        auto shot = draw(world, dir, "missions_map_" + std::to_string(current));
        ASSERT_TRUE(shot);
        MissionsController& map = *MissionsController::instance();
        for (const engine::ui::Text* t : {map.infoMissionTitle, map.infoMissionDescription})
            EXPECT_GT(textIn(shot, t->object()), 100) << t->object().name;
        // 101 has no point of its own; the screen then shows the last one, so the check uses 100.
        const int shownPoint = std::min(current, 100);
        EXPECT_TRUE(engine::ui::screenRect(map.mapScroll->object())
                        .contains(engine::ui::screenRect(*map.racePoint(shownPoint)).center()))
            << "the current mission's point is in view";
    }
}

// A fixture apart from the map's, because the strip needs the run scene and the map the menu
// scene.
struct MissionsBarPicture : RunSceneTest {
    test::TempDir dir;
};

TEST_F(MissionsBarPicture, ATimedMissionShowsItsTitleAndCounters) {
    engine::KeyValueStore::current().setInt("currentMissionId", 8);
    loadRun("village_day", GameType::Missions);
    // Two seconds take the run past its countdown. Until then the counters are hidden and there
    // would be no numbers to find in the picture.
    run(2.0f);
    TrafficController::hideTraffic();
    auto shot = draw(world, dir, "missions_bar");
    ASSERT_TRUE(shot);
    MissionsUIController& bar = *MissionsUIController::instance();
    // The limits shrink with the amount of text: 150 bright pixels for a whole title, 30 for the
    // time left, and 10 for a near-miss count that may be a single digit.
    EXPECT_GT(textIn(shot, bar.title->object()), 150);
    EXPECT_GT(textIn(shot, *engine::ui::find(*bar.statTimeLeft, "value")), 30);
    EXPECT_GT(textIn(shot, *engine::ui::find(*bar.statNearPass, "value")), 10);
}

}  // namespace
