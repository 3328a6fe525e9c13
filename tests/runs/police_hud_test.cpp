// The police HUD in the run scene as the game builds it, fed by the run's own traffic.
#include <gtest/gtest.h>

#include "run_scene_fixture.h"

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL_image.h>

#include "engine/input/input.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/canvas.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_controller.h"
#include "runs/police_ui_controller.h"
#include "support/surface_pixel.h"
#include "support/temp_dir.h"

namespace {

struct PoliceHud : RunSceneTest {
    TrafficController* traffic = nullptr;
    PoliceUIController* hud = nullptr;

    // Loads a run and clears its road. The loop ends because makeReusable() takes the car out of
    // activeAI, so front() is a different car each time.
    void startChase(GameType type = GameType::Police) {
        loadRun("city_day", type);
        run(0.1f);
        hud = PoliceUIController::instance();
        traffic = TrafficController::instance();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(traffic, nullptr);
        // An empty road: the test places the police itself.
        while (!traffic->activeAI.empty()) traffic->makeReusable(*traffic->activeAI.front());
    }
    // A police car of `name` that far behind the bike (negative: ahead).
    void police(const std::string& name, float behind) {
        engine::Object* o = engine::Resources::instantiate("Traffic/" + name, &traffic->object());
        auto* ai = o->getComponent<AIController>();
        // The car is tied to the traffic before setup(), as a car of the run would be, and is
        // listed in activeAI last, when it is in place.
        ai->trafficController = traffic;
        ai->setup();
        // The bike rides towards greater z. With the bike at 100, 40 behind is z 60 and -20 is z
        // 120.
        const float z = GameController::carController->transform().localPosition.z - behind;
        ai->transform().localPosition = {-1.45f, 0, z};
        traffic->activeAI.push_back(ai);
    }
    float lights() const { return hud->policeLights->alpha; }
    // Null counts as not shown, and so does an object whose parent is off.
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
};

TEST_F(PoliceHud, TheLightsGrowAsTheNearestPoliceCarBehindClosesIn) {
    startChase();
    EXPECT_TRUE(shown(hud->policeContainer));
    // The tests call this directly, so the HUD is worked out from the cars just placed without a
    // frame in which they could move.
    hud->UpdatePoliceCursors();
    EXPECT_FLOAT_EQ(lights(), 0.0f) << "no police: distance 100";
    police("police_sedan", -20);  // ahead of the bike
    hud->UpdatePoliceCursors();
    EXPECT_FLOAT_EQ(lights(), 0.0f) << "police ahead only";
    // Cars stay on the road once added, so each further step also checks that the nearest one
    // behind decides. The values fit 1 - distance / 80, held at 0: 80 gives 0, 40 gives 0.5, and
    // the 100 used without police gives 0 too.
    police("police_suv", 80);
    hud->UpdatePoliceCursors();
    EXPECT_FLOAT_EQ(lights(), 0.0f) << "80 behind";
    police("police_suv", 40);
    hud->UpdatePoliceCursors();
    EXPECT_FLOAT_EQ(lights(), 0.5f) << "40 behind: half";
    police("police_interceptor", 0);
    hud->UpdatePoliceCursors();
    EXPECT_FLOAT_EQ(lights(), 1.0f) << "at the bike: full";
}

TEST_F(PoliceHud, ABadgePerLevelWithCarsOnTheRoadAheadOrBehind) {
    startChase();
    hud->UpdatePoliceCursors();
    EXPECT_FALSE(shown(hud->police1) || shown(hud->police2) || shown(hud->police3));
    // One sedan ahead and one behind share a badge that reads 2. The interceptor counts at 200
    // behind, far beyond the range of the lights.
    police("police_sedan", -30);
    police("police_sedan", 10);
    police("police_interceptor", 200);
    hud->UpdatePoliceCursors();
    EXPECT_TRUE(shown(hud->police1));
    EXPECT_EQ(hud->police1Value->text, "2");
    EXPECT_FALSE(shown(hud->police2));
    EXPECT_TRUE(shown(hud->police3));
    EXPECT_EQ(hud->police3Value->text, "1");
    while (!traffic->activeAI.empty()) traffic->makeReusable(*traffic->activeAI.front());
    // With the road empty again the badges must go off, not stay up with their last numbers.
    hud->UpdatePoliceCursors();
    EXPECT_FALSE(shown(hud->police1) || shown(hud->police3));
}

TEST_F(PoliceHud, DifficultyAsABarAndItsTenthsAndTheEliminatedCount) {
    startChase();
    struct Case {
        float difficulty;
        const char* label;
    };
    // The bar takes the fraction as it is; the label cuts it to whole tenths without rounding, so
    // 0.37 reads 3 and 0.999 reads 9. Only a full 1.0 reads 10.
    for (const Case c : {Case{0.37f, "3"}, Case{1.0f, "10"}, Case{0.0f, "0"}, Case{0.999f, "9"}}) {
        traffic->policeDifficulty = c.difficulty;
        hud->UpdatePoliceCursors();
        EXPECT_FLOAT_EQ(hud->difficultyFG->fillAmount, c.difficulty);
        EXPECT_EQ(hud->difficultyLabel->text, c.label) << c.difficulty;
    }
    GameController::eliminatedPolice = 4;
    // The count is checked through an ordinary frame, not through UpdatePoliceCursors().
    world.frame(kFrame);
    EXPECT_EQ(hud->eliminatedValueLabel->text, "4");
}

TEST_F(PoliceHud, OutsideAPoliceChaseItSwitchesItselfOff) {
    startChase(GameType::FreeRide);
    // The controller still exists in a free ride, as startChase() has asserted; it is only
    // disabled, with its container hidden.
    EXPECT_FALSE(hud->enabled());
    EXPECT_FALSE(shown(hud->policeContainer));
}

// What the player sees: red and blue at the screen's edges with a police car 20 m behind.
TEST_F(PoliceHud, ThePoliceLightsTintTheEdgesOfTheScreen) {
    startChase();
    // If the variable is set it names the directory where the picture stays; otherwise the picture
    // goes to the scratch directory.
    const char* keep = std::getenv("LANESPLIT_PICTURES");
    const test::TempDir scratch;  // never a name that other checkouts' runs share
    const auto file = (keep ? std::filesystem::path(keep) : scratch.path()) / "police_hud.png";
    // Draws the road, then the interface over it, and reads the picture back from the file. Red
    // minus green is near 0 on grey and grows with a red tint, so a merely brighter scene does not
    // count. Both calls write the same file, so the picture left is the one with the police
    // lights.
    auto redAtLeftEdge = [&] {
        engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
        engine::OffscreenSurface surface(1280, 720);
        engine::SceneRenderer().draw(surface.renderer(), 1280, 720, world, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(world);
        EXPECT_TRUE(surface.savePng(file));
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> p(IMG_Load(file.string().c_str()), SDL_FreeSurface);
        // 20 pixels in from the left edge and half way down the 720 rows.
        const SDL_Color c = test::pixelColor(*p, 20, 360);
        return static_cast<int>(c.r) - static_cast<int>(c.g);
    };
    // Brings the lights to their state without police before the first picture, which is the
    // measure for the second.
    hud->UpdatePoliceCursors();
    const int before = redAtLeftEdge();
    // At 20 behind the lights stand at 1 - 20 / 80 = 0.75, strong enough to ask for a rise of more
    // than 60 out of 255.
    police("police_suv", 20);
    hud->UpdatePoliceCursors();
    EXPECT_GT(redAtLeftEdge(), before + 60);
}

}  // namespace
