// The interface keeps its see-through panels as textures from frame to frame. After a panel
// or the screen changes, an interface renderer that has drawn many frames must draw the very
// picture a fresh one draws.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/ui/graphics.h"
#include "riding/autopilot.h"
#include "run_scene_fixture.h"
#include "support/case_name.h"
#include "support/surface_pixel.h"

namespace {

constexpr int kW = 640, kH = 360;

// One change to a world whose HUD is already drawn. The text serves twice: as the test's name
// through caseName() and in the failure message.
struct HudCase {
    const char* what;
    std::function<void(engine::World&)> change;
};
// GoogleTest finds this by overload and prints the case's text instead of the raw bytes of the
// struct.
void PrintTo(const HudCase& c, std::ostream* os) { *os << c.what; }

// Throws with the path instead of returning null, so a renamed element fails its test by name
// rather than by a crash in the change.
engine::Object& element(engine::World& w, const char* path) {
    engine::Object* o = w.find(path);
    if (!o) throw std::runtime_error(std::string("no ") + path);
    return *o;
}

class KeptHud : public RunSceneTest, public ::testing::WithParamInterface<HudCase> {
protected:
    // The autopilot's last input is static state and would otherwise steer the next test.
    ~KeptHud() override { engine::Input::reset(); }
    // The interface alone over a cleared surface.
    static std::string draw(engine::World& world, engine::OffscreenSurface& surface, engine::InterfaceRenderer& ui) {
        // See-through panels blend with what lies below, so every picture starts from the same
        // opaque colour; only the interface can then make two of them differ.
        SDL_SetRenderDrawColor(surface.renderer(), 40, 90, 60, 255);
        SDL_RenderClear(surface.renderer());
        ui.draw(world);
        // SDL batches its drawing, so it must be flushed before the surface's bytes are read.
        SDL_RenderFlush(surface.renderer());
        return test::surfaceBytes(*surface.surface());
    }
};

TEST_P(KeptHud, DrawsWhatAFreshInterfaceRendererDrawsAfterAChange) {
    engine::Screen::current() = {kW, kH, 0, 0, kW, kH};
    loadRun("village_night", GameType::FreeRide);
    Autopilot autopilot;
    for (int i = 0; i < 200; ++i) {  // through the countdown, the HUD up
        engine::Input::set(autopilot.next());
        world.frame(kFrame);
    }
    ASSERT_TRUE(element(world, "InGameHUD/container").activeInHierarchy());
    engine::OffscreenSurface surface(kW, kH);
    engine::InterfaceRenderer kept(surface.renderer());
    // Warms the renderer up so that its panels are kept ones by the time the change comes. No
    // frame runs from here on, so all the pictures show the same moment.
    for (int i = 0; i < 5; ++i) draw(world, surface, kept);
    const std::string before = draw(world, surface, kept);
    GetParam().change(world);
    const std::string after = draw(world, surface, kept);
    // The fresh renderer gets its own surface and SDL renderer, so it can share no texture with
    // the kept one.
    engine::OffscreenSurface other(kW, kH);
    engine::InterfaceRenderer fresh(other.renderer());
    const std::string expected = draw(world, other, fresh);
    // Guards the next check: if the change did not show, a stale panel would match as well.
    EXPECT_TRUE(expected != before) << "the change shows in the picture";
    EXPECT_TRUE(after == expected) << GetParam().what << ": a kept panel is stale";
}

// The cases change a panel's own colour, a text inside a panel, and the screen. In the last one
// Screen shrinks to 480x270 while both surfaces stay 640x360.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptHud,
    ::testing::Values(
        HudCase{"the score panel fades",
                [](engine::World& w) {
                    element(w, "InGameHUD/container/score").getComponent<engine::ui::Image>()->color.a = 0.3f;
                }},
        HudCase{"the distance panel turns red",
                [](engine::World& w) {
                    element(w, "InGameHUD/container/distance").getComponent<engine::ui::Image>()->color.r = 0.9f;
                }},
        HudCase{"the speed text changes",
                [](engine::World& w) {
                    element(w, "InGameHUD/container/speed/value").getComponent<engine::ui::Text>()->text = "321";
                }},
        HudCase{"the screen shrinks", [](engine::World&) { engine::Screen::current() = {480, 270, 0, 0, 480, 270}; }}),
    [](const auto& info) { return test::caseName(info.param.what); });

}  // namespace
