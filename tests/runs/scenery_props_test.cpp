// The level's scenery props: the train on its track, spinning props, the flares that face the
// camera, and the props as the shipped level scenes place them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/particle_sorting_layer.h"
#include "core/prefab_lightmap_data.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "run_scene_fixture.h"
#include "runs/props/base_trigger.h"
#include "runs/props/game_flare_controller.h"
#include "runs/props/locomotive_controller.h"
#include "runs/props/rotate_z.h"

namespace {

// Steps small worlds in fixed frames of a sixtieth of a second and checks where trains, spinners
// and flares end up, what is visible and which render settings arrive. `Props` supplies an empty
// world, the stepping and named track points; `Flares` builds on it with a camera and a flare
// controller holding two containers. Where fields have to be in place before a component wakes,
// the object is created inactive and activated last. `ShippedProps` loads real run scenes through
// the shared fixture instead and looks at the props as the level placed them.
constexpr float kFrame = 1 / 60.0f;

struct Props : ::testing::Test {
    engine::World world;
    void run(float seconds) {
        // The small margin absorbs the rounding of the summed frame times. Without it a sum ending
        // a hair below `seconds` would add a frame; `run(kFrame)` must give exactly one and
        // `run(1.0f)` sixty.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.frame(kFrame);
    }
    engine::Transform& point(const char* name, glm::vec3 at) {
        engine::Object* o = world.createObject(name);
        o->transform.localPosition = at;
        return o->transform;
    }
};

// The timeline: 1.9 s lie inside the 2 s delay, 2.1 s are past it, and one more second at speed 3
// adds about 3 units, so z is well over 2 but short of the end at 6.
TEST_F(Props, TheTrainWaitsItsDelayThenRunsAndStartsOverOnArrival) {
    engine::Transform& from = point("from", {10, 0, 0});
    engine::Transform& to = point("to", {10, 0, 6});
    // Created inactive, so the track points, speed and delay are set before the component starts
    // on `setActive(true)`.
    engine::Object* o = world.createObject("train", nullptr, false);
    o->transform.localPosition = {50, 50, 50};  // wherever the scene left it
    auto& train = o->addComponent<LocomotiveController>();
    train.startPos = &from;
    train.endPos = &to;
    train.speed = 3;
    train.startDelay = 2;
    o->setActive(true);

    run(1.9f);
    EXPECT_EQ(o->transform.position(), glm::vec3(10, 0, 0)) << "at the start for its delay";
    run(0.2f);
    EXPECT_TRUE(train.move);
    run(1.0f);
    EXPECT_GT(o->transform.position().z, 2.0f);
    // The whole track takes 6 / (3 / 60) = 120 frames, so a train that stalls ends the loop and
    // fails the check below instead of hanging the test.
    for (int i = 0; i < 120 && o->transform.position().z < 6; ++i) {
        world.frame(kFrame);
        ASSERT_LE(o->transform.position().z, 6.0f) << "never past the end";
    }
    EXPECT_FLOAT_EQ(o->transform.position().z, 6);
    // Arrival and restart are separate frames: the train first stands exactly on the end, and the
    // next frame puts it at the start and moves it in the same step, giving z = 0.05 and not 0.
    world.frame(kFrame);
    EXPECT_NEAR(o->transform.position().z, 3 * kFrame, 1e-4f) << "set back to the start, then moved on";
    EXPECT_FLOAT_EQ(o->transform.position().x, 10);
}

// The end is handed over after half a second of running, so the controller has to look at `endPos`
// again while it waits; reading it once at startup would leave the train standing for good.
TEST_F(Props, ATrainWithoutATrackEndWaitsInsteadOfFailing) {
    engine::Transform& from = point("from", {0, 0, 0});
    auto& train = world.createObject("train")->addComponent<LocomotiveController>();
    train.startPos = &from;
    run(0.5f);
    EXPECT_EQ(train.transform().position(), glm::vec3(0));
    engine::Transform& to = point("to", {0, 0, 10});
    train.endPos = &to;
    run(1.0f);
    EXPECT_GT(train.transform().position().z, 0.5f) << "runs once the scene has its end";
}

// The default speed is in degrees per second: sixty frames of 50 / 60 degrees add up to 50, with a
// small tolerance for the summing.
TEST_F(Props, ASpinnerTurnsAtItsSpeed) {
    auto& spin = world.createObject("sails")->addComponent<RotateZ>();
    EXPECT_FLOAT_EQ(spin.speed, 50);
    run(1.0f);
    EXPECT_NEAR(spin.transform().localEulerAngles.z, 50, 1e-3f);
}

// The camera has a different angle on each axis, so a flare that mixes up or drops one of them is
// noticed. The containers are not rotated, which keeps the expected angles easy to read off the
// camera.
struct Flares : Props {
    Flares() {
        // The factory is registered under the same name that `flarePrefab` gets below; that name
        // is the link between the controller and this stand-alone test flare.
        engine::Resources::add("Props/test_flare", [](engine::World& w, engine::Object* parent) {
            engine::Object* f = w.createObject("flare", parent, false);
            f->addComponent<engine::MeshShape>();
            return f;
        });
        cam = world.createObject("cam");
        cam->addComponent<engine::Camera>();
        cam->transform.localPosition = {0, 2, -10};
        cam->transform.localEulerAngles = {10, 20, 5};
        holder = world.createObject("flares");
        flares = &holder->addComponent<GameFlareController>();
        flares->flarePrefab = "Props/test_flare";
        for (float x : {-3.0f, 3.0f}) {
            engine::Object* c = holder->createChild("container");
            c->transform.localPosition = {x, 4, 20};
            // Just the container is filled in. The flare and its renderer stay null until
            // `prepare()` creates them.
            flares->flares.push_back({&c->transform, nullptr, nullptr});
        }
    }
    // The resource registry is static and outlives the fixture, so the factory has to be removed
    // before the next test.
    ~Flares() override { engine::Resources::clear(); }
    std::size_t shapesShown() const {
        const auto shapes = world.findObjectsOfType<engine::MeshShape>();
        return static_cast<std::size_t>(std::ranges::count_if(shapes, [](auto* s) { return s->visible; }));
    }
    engine::Object* cam = nullptr;
    engine::Object* holder = nullptr;
    GameFlareController* flares = nullptr;
};

// Both the frame step and `toggle(true)` have to cope with entries whose flare and renderer are
// still null.
TEST_F(Flares, NeverPreparedOrToggledShowsNothing) {
    run(0.1f);
    EXPECT_EQ(shapesShown(), 0u);
    flares->toggle(true);
    run(0.1f);
    EXPECT_EQ(shapesShown(), 0u) << "no billboards to show";
}

// `prepare()` hangs a flare under its container and leaves it hidden, which makes off the current
// state. The renderer made visible by hand shows that `toggle(false)` then returns without writing
// to the renderers.
TEST_F(Flares, PreparedTheyWaitHiddenOnTheirContainers) {
    flares->prepare();
    ASSERT_NE(flares->flares[0].renderer, nullptr);
    EXPECT_EQ(flares->flares[0].flare->object()->parent(), flares->flares[0].container->object());
    EXPECT_EQ(shapesShown(), 0u);
    flares->toggle(false);  // the state it is in: nothing changes
    EXPECT_EQ(shapesShown(), 0u);
    flares->flares[1].renderer->visible = true;  // as if something else had shown one
    flares->toggle(false);
    EXPECT_TRUE(flares->flares[1].renderer->visible) << "a toggle to the current state touches nothing";
}

TEST_F(Flares, ShownTheyFaceTheCameraFromJustInFrontOfTheirContainer) {
    flares->prepare();
    flares->toggle(true);
    run(kFrame);
    EXPECT_EQ(shapesShown(), 2u);
    for (const GameStopFlare& f : flares->flares) {
        const glm::vec3 at = f.container->position();
        // For the container at (-3, 4, 20) and the camera at (0, 2, -10) the offset is (3, -2,
        // -30), about 30.2 long; 0.45 along it puts the flare near (-2.96, 3.97, 19.55). Pitch and
        // yaw are the camera's, while the roll changes sign.
        const glm::vec3 towards = glm::normalize(cam->transform.position() - at);
        const glm::vec3 got = f.flare->position();
        EXPECT_NEAR(glm::distance(got, at + towards * 0.45f), 0, 1e-4f);
        const glm::vec3 e = f.flare->eulerAngles();
        EXPECT_NEAR(e.x, 10, 1e-3f);
        EXPECT_NEAR(e.y, 20, 1e-3f);
        EXPECT_NEAR(e.z, -5, 1e-3f);
    }
    // Now the direction to the camera has no length, and normalising it would give NaN. The offset
    // has to drop out instead.
    cam->transform.localPosition = flares->flares[0].container->position();
    run(kFrame);
    EXPECT_NEAR(glm::distance(flares->flares[0].flare->position(), flares->flares[0].container->position()), 0, 1e-5f)
        << "a camera on the flare leaves it on its container";
    flares->toggle(false);
    EXPECT_EQ(shapesShown(), 0u);
}

// The second argument of `world.frame` says whether the frame is drawn. An undrawn step must leave
// the flare exactly where it was, hence the plain equality, and the drawn one must use the
// camera's pose of that moment, not the one from the skipped step.
TEST_F(Flares, StepsNobodySeesLeaveThemAndTheNextDrawnOneFacesTheCameraWhereItIsThen) {
    flares->prepare();
    flares->toggle(true);
    run(kFrame);
    const GameStopFlare& f = flares->flares[0];
    const glm::vec3 before = f.flare->position();
    cam->transform.localPosition = {2, 3, 0};
    cam->transform.localEulerAngles = {-5, 40, 0};
    world.frame(kFrame, false);
    EXPECT_EQ(f.flare->position(), before) << "not drawn: not turned";
    world.frame(kFrame, true);
    const glm::vec3 at = f.container->position();
    EXPECT_NEAR(glm::distance(f.flare->position(), at + glm::normalize(cam->transform.position() - at) * 0.45f), 0,
                1e-4f);
    EXPECT_NEAR(f.flare->eulerAngles().y, 40, 1e-3f);
}

TEST_F(Props, BakedLightingAndParticleOrderReachTheirRenderers) {
    engine::Object* o = world.createObject("prop", nullptr, false);
    auto& shape = o->addComponent<engine::MeshShape>();
    auto& baked = o->addComponent<PrefabLightmapData>();
    baked.m_RendererInfo.push_back({&shape, 2, {0.5f, 0.5f, 0.25f, 0}});
    o->setActive(true);
    EXPECT_EQ(shape.lightmapIndex, 2) << "on creation";
    // Overwritten so that the next check can succeed only if `RefreshLightmap()` writes the stored
    // index again.
    shape.lightmapIndex = -1;
    baked.RefreshLightmap();
    EXPECT_EQ(shape.lightmapIndex, 2);
    EXPECT_EQ(shape.lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0));

    // The particle system and the test share this material, so the queue set by the sorting layer
    // can be read back through `smoke`.
    auto smoke = std::make_shared<engine::Material>();
    engine::Object* p = world.createObject("smoke");
    p->addComponent<engine::ParticleSystem>().material = smoke;
    p->addComponent<ParticleSortingLayer>().renderQueue = 3200;
    world.createObject("bare")->addComponent<ParticleSortingLayer>();  // no renderer: nothing to set
    world.frame(kFrame);
    EXPECT_EQ(smoke->renderQueue, 3200);
}

// The props of the shipped levels in their run scenes.
struct ShippedProps : RunSceneTest {};

TEST_F(ShippedProps, TheLevelLetsItsTrainsRunOnTheirOwn) {
    loadRun("village_day", GameType::FreeRide);
    const auto trains = world.findObjectsOfType<LocomotiveController>();
    ASSERT_FALSE(trains.empty());
    for (LocomotiveController* t : trains) {
        EXPECT_EQ(t->object().parent(), nullptr) << "detached from the level";
        EXPECT_EQ(t->transform().position(), t->startPos->position());
    }
    // Copied by value, since the transform moves on during the run below.
    const glm::vec3 start = trains[0]->transform().position();
    run(4.0f);
    EXPECT_GT(glm::distance(trains[0]->transform().position(), start), 1.0f) << "running after its delay";
    EXPECT_FALSE(world.findObjectsOfType<RotateZ>().empty());
    EXPECT_FALSE(world.findObjectsOfType<BaseTrigger>().empty());
}

TEST_F(ShippedProps, CityFlaresAreLitOnlyAfterDark) {
    for (const auto& [scene, lit] : {std::pair{"city_day", false}, {"city_evening", true}, {"city_night", true}}) {
        SCOPED_TRACE(scene);
        loadRun(scene, GameType::FreeRide);
        const auto groups = world.findObjectsOfType<GameFlareController>();
        ASSERT_FALSE(groups.empty());
        // The renderer has to exist by day as well: flares are prepared in all three scenes, and
        // the weather decides just their visibility. The groups are looked up again after each
        // load, because the scene's objects are new.
        for (const GameFlareController* g : groups)
            for (const GameStopFlare& f : g->flares) {
                ASSERT_NE(f.renderer, nullptr);
                EXPECT_EQ(f.renderer->visible, lit);
            }
    }
}

}  // namespace
