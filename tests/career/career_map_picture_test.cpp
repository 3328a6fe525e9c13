// The career map and gangs screens drawn by the off-screen renderer; LANESPLIT_PICTURES keeps
// the pictures for a look.
#include <cstdlib>
#include <filesystem>

#include "career_map_fixture.h"
#include "engine/input/input.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/ui/controls.h"
#include "support/temp_dir.h"

namespace {

// Draws whatever the world shows at three window shapes. The width goes into the file name, as in
// career_map_village_800.png, so the sizes do not overwrite each other.
struct CareerMapPicture : CareerMapTest {
    test::TempDir dir;
    void draw(const std::string& name) {
        const char* keep = std::getenv("LANESPLIT_PICTURES");
        const auto folder = keep ? std::filesystem::path(keep) : dir.path();
        for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{2560, 1080}}) {
            // The screen is process-wide and must match the surface, or the interface would be
            // placed for another size.
            engine::Screen::current() = {w, h, 0, 0, w, h};
            engine::OffscreenSurface surface(w, h);
            engine::InterfaceRenderer(surface.renderer()).draw(world);
            EXPECT_TRUE(surface.savePng(folder / (name + "_" + std::to_string(w) + ".png")));
        }
        // Back to the size the rest of the test runs at.
        engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    }
};

TEST_F(CareerMapPicture, MapsWeatherAndGangs) {
    // A high level, so that the buttons of Winter and City2 switch the map instead of answering as
    // locked.
    openMenu(30.0f);
    data().setCurrentRaceIdForLevel(LevelType::Village, 3);
    data().setRaceBonusState(LevelType::Village, 0, true);
    racing().setCurrentMap(0);
    map().display(true);
    run(0.5f);
    draw("career_map_village");
    for (const char* name : {"Winter", "City2"}) {
        find(std::string("MapScreen/container/maps/content/") + name)
            ->getComponent<engine::ui::Toggle>()
            ->setIsOn(true);
        run(1.0f);
        // Stops before a picture of the wrong map is saved under this name.
        ASSERT_EQ(enumName(map().currentMap), name);
        draw(std::string("career_map_") + name);
    }
    // The loop left City2 showing. Night has not been bought in this new profile, so choosing it
    // must bring up the buy button.
    find("MapScreen/container/maps/content/Village")->getComponent<engine::ui::Toggle>()->setIsOn(true);
    map().missionsToggle->setIsOn(true);
    find("MapScreen/container/side/weathers/choices/Night")->getComponent<engine::ui::Toggle>()->setIsOn(true);
    run(0.2f);
    EXPECT_TRUE(map().weatherBuyButton->activeSelf());
    draw("career_map_weather");
    map().hide();
    GangsController::instance()->display();
    run(0.2f);
    draw("gangs");
}

}  // namespace
