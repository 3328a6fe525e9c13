// The renderer keeps placed scenery's faces and what its steady lights cast from frame to
// frame. After whatever changes in the run, a renderer that has drawn many frames must draw
// the very picture a fresh one draws.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "riding/autopilot.h"
#include "riding/car_controller.h"
#include "run_scene_fixture.h"
#include "runs/game_controller.h"
#include "support/case_name.h"
#include "support/surface_pixel.h"

namespace {

constexpr int kW = 480, kH = 270;

// A change gets the bike's z so that it can pick something ahead, where the camera sees it.
struct KeptCase {
    const char* what;
    std::function<void(engine::World&, float bikeZ)> change;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.what; }

// The lamp nearest ahead of the bike, in view.
engine::Light* lampAhead(engine::World& world, float bikeZ) {
    engine::Light* best = nullptr;
    // Farther than any lamp of the run, so the first match replaces it. If no lamp matches, the
    // result is null.
    float bestZ = 1e9f;
    for (engine::Light* l : world.findObjectsOfType<engine::Light>()) {
        const float z = l->transform().position().z;
        // Only lights on objects named lamp_halo count, and only more than 8 ahead. With the bike
        // at 100 and lamps at 105, 130 and 160, the one at 130 is taken.
        if (l->object().name == "lamp_halo" && z > bikeZ + 8 && z < bestZ) best = l, bestZ = z;
    }
    return best;
}

// The road shape under the bike's view ahead.
engine::MeshShape* roadAhead(engine::World& world, float bikeZ) {
    for (engine::MeshShape* s : world.findObjectsOfType<engine::MeshShape>()) {
        if (s->object().name != "road") continue;
        // A road shape starts at its own z and reaches size.z forward. With the bike at 100 the
        // point looked for is 110: a shape from 0 to 100 misses it, one from 100 to 200 holds it.
        // A point exactly on a seam belongs to neither shape.
        const float z0 = s->transform().position().z, z1 = z0 + s->size.z;
        if (z0 < bikeZ + 10 && z1 > bikeZ + 10) return s;
    }
    return nullptr;
}

struct KeptPictures : RunSceneTest {
    // A night run in the city, ridden by the autopilot.
    void ride(int frames) {
        // Only the first call loads the run; later calls ride on from where it stands, with the
        // same autopilot. The level and weather are set before loading, since the scene is built
        // from them.
        if (world.sceneName().empty()) {
            engine::Screen::current() = {kW, kH, 0, 0, kW, kH};
            ApplicationController::setCurrentLevelType(LevelType::City);
            ApplicationController::currentWeatherType = WeatherType::Night;  // the lamps lit
            loadRun(runSceneName(LevelType::City, WeatherType::Night), GameType::FreeRide);
        }
        for (int i = 0; i < frames; ++i) {
            engine::Input::set(autopilot.next());
            world.frame(kFrame);
        }
    }
    ~KeptPictures() override {
        // Input, level type and weather are static, so they go back to plain values for the next
        // test.
        engine::Input::reset();
        ApplicationController::setCurrentLevelType(LevelType::Village);
        ApplicationController::currentWeatherType = WeatherType::Day;
    }
    // The scene's pixels, drawn at w x h into a new surface.
    std::string draw(engine::SceneRenderer& renderer, int w = kW, int h = kH) {
        // Screen follows the size asked for, so pictures of different sizes can be mixed in one
        // test. The surface lasts for this call only, so a renderer used again meets a new SDL
        // renderer each time. The world does not advance, so two calls in a row show the same
        // moment.
        engine::Screen::current() = {w, h, 0, 0, w, h};
        engine::OffscreenSurface surface(w, h);
        renderer.draw(surface.renderer(), w, h, world, 0.0f);
        SDL_RenderFlush(surface.renderer());
        return test::surfaceBytes(*surface.surface());
    }
    Autopilot autopilot;
};

class KeptScene : public KeptPictures, public ::testing::WithParamInterface<KeptCase> {};

// Follows one kept renderer through the panel's life: open, another size, closed, open again. At
// each stage a renderer without that history shows what the picture should be.
TEST_F(KeptPictures, TheRoadBehindTheResultsScreenIsDrawnOnceUntilItClosesOrTheSizeChanges) {
    ride(200);
    engine::SceneRenderer kept;
    draw(kept);
    GameController::instance()->displayGameOver();
    engine::Object* backdrop = world.find("GameOver/container");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(backdrop->activeInHierarchy());
    const std::string shown = draw(kept);
    ride(30);  // the traffic drives on behind the panel
    EXPECT_TRUE(draw(kept) == shown) << "the road behind the panel was drawn again";
    // Equal pixels could also come from drawing the same view again; zero triangles shows that the
    // scene was not drawn at all.
    EXPECT_EQ(kept.lastTriangleCount(), 0u);
    engine::SceneRenderer fresh;
    // If the world had not changed in those 30 frames, the equality above would prove nothing.
    EXPECT_TRUE(draw(fresh) != shown) << "the world behind has moved on";

    EXPECT_TRUE(draw(kept, 320, 180) == draw(fresh, 320, 180)) << "a new size draws the road afresh";
    // Without this draw the next check would also involve a change of size, and could pass for
    // that reason instead of the closing of the panel.
    draw(kept);  // kept again at the full size
    backdrop->setActive(false);
    EXPECT_TRUE(draw(kept) == draw(fresh)) << "the road shows as it is once the panel closes";
    EXPECT_GT(kept.lastTriangleCount(), 0u);

    // The kept renderer draws nothing during these frames, so any picture it still held from
    // before would be out of date when the panel comes up again.
    ride(30);
    backdrop->setActive(true);
    engine::SceneRenderer later;
    EXPECT_TRUE(draw(kept) == draw(later)) << "a panel that comes up again shows the road of now, not of its last time";
}

TEST_P(KeptScene, DrawsWhatAFreshRendererDrawsAfterAChange) {
    ride(200);
    // The bike is dereferenced on the next line, so a run without one has to stop here.
    ASSERT_NE(GameController::carController, nullptr);
    const float bikeZ = GameController::carController->object().transform.position().z;

    engine::SceneRenderer kept;
    // The world stands still between these draws, so whatever the renderer keeps for steady faces
    // and lights is in use before the change.
    for (int i = 0; i < 20; ++i) draw(kept);  // every light has stood still long enough
    const std::string before = draw(kept);
    GetParam().change(world, bikeZ);
    const std::string after = draw(kept);
    engine::SceneRenderer fresh;
    const std::string expected = draw(fresh);
    // Also catches a case that found no lamp or road to change: its lambda then does nothing, the
    // pictures match, and this fails rather than letting the case pass unseen.
    EXPECT_TRUE(expected != before) << "the change shows in the picture";
    EXPECT_TRUE(after == expected) << GetParam().what << ": the kept faces or light are stale";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptScene,
    ::testing::Values(KeptCase{"a lamp dims",
                               [](engine::World& w, float z) {
                                   if (engine::Light* l = lampAhead(w, z)) l->intensity *= 0.3f;
                               }},
                      KeptCase{"a lamp goes out",
                               [](engine::World& w, float z) {
                                   // Unlike dimming, this takes the light out while its object and
                                   // intensity stay as they were.
                                   if (engine::Light* l = lampAhead(w, z)) l->enabled = false;
                               }},
                      KeptCase{"a lamp moves",
                               [](engine::World& w, float z) {
                                   // The parent is moved, not the halo: the light's local position
                                   // is unchanged and only its world position tells that it went.
                                   if (engine::Light* l = lampAhead(w, z))
                                       l->object().parent()->transform.localPosition.x -= 4.0f;
                               }},
                      KeptCase{"a flash lights the sky",
                               [](engine::World& w, float) {
                                   // Adds a light the kept renderer has never seen, and a
                                   // directional one, so it reaches faces everywhere and not just
                                   // near a lamp.
                                   auto& flash = w.createObject("flash")->addComponent<engine::Light>();
                                   flash.type = engine::LightType::Directional;
                                   flash.object().transform.localEulerAngles = {40, 20, 0};
                               }},
                      KeptCase{
                          "the ambient light changes",
                          [](engine::World&, float) { engine::RenderSettings::current().ambientIntensity *= 2.0f; }},
                      KeptCase{"a road tile moves",
                               [](engine::World& w, float z) {
                                   // As with the lamp, the shape's own fields and local transform
                                   // stay the same; the move is visible only through its parent.
                                   if (engine::MeshShape* road = roadAhead(w, z))
                                       road->object().parent()->transform.localPosition.x += 1.5f;
                               }},
                      KeptCase{"a road shape widens",
                               [](engine::World& w, float z) {
                                   if (engine::MeshShape* road = roadAhead(w, z)) road->size.x *= 0.5f;
                               }},
                      KeptCase{"a road shape is replaced by a narrower one",
                               [](engine::World& w, float z) {
                                   engine::MeshShape* road = roadAhead(w, z);
                                   if (!road) return;
                                   engine::Object* tile = road->object().parent();
                                   // Copied out first, because road must not be used once the
                                   // object is destroyed and the frame has run.
                                   const engine::ShapeKind kind = road->kind;
                                   const glm::vec3 size = road->size, offset = road->offset;
                                   const glm::vec4 color = road->color;
                                   road->object().destroy();
                                   // The only case that advances the world. The pictures compared
                                   // for staleness are both taken afterwards, so they still show
                                   // one moment.
                                   w.frame(1 / 60.0f);  // gone at the end of the frame
                                   auto& again = tile->createChild("road")->addComponent<engine::MeshShape>();
                                   again.kind = kind;
                                   // The tile again has one road of the same kind, offset and
                                   // colour, only 0.6 as wide, so a check that merely counts
                                   // shapes would not notice the swap.
                                   again.size = size * glm::vec3(0.6f, 1, 1);
                                   again.offset = offset;
                                   again.color = color;
                               }}),
    [](const auto& info) { return test::caseName(info.param.what); });

}  // namespace
