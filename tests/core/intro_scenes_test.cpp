// The start through the loader and the intro, as the game builds the scenes, over a profile
// on a temp SQLite file: the quality the loader applies, the intro played once, the skip,
// the fades and the graphics warm-up before the cinematic.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../menus/menu_scene_fixture.h"
#include "core/asset_gpu_loader.h"
#include "core/gpu_cacher.h"
#include "core/loader_controller.h"
#include "core/scenario_content.h"
#include "core/scenario_controller.h"
#include "core/scenario_scene.h"
#include "engine/core/display_settings.h"
#include "engine/data/content.h"
#include "engine/scene/animation.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_settings.h"
#include "engine/scene/shader_globals.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "riding/traffic_content.h"
#include "support/picture_file.h"
#include "support/temp_dir.h"

namespace {

// The game world is held by pointer, apart from the profile file, so that a test can throw the
// world away and start again over the same file. The names of loaded scenes are collected in
// order, which lets a test prove that a scene was never visited.
struct IntroScenesTest : MenuSceneTest {
    test::TempDir dir;
    std::vector<std::string> loaded;
    engine::Subscription onLoad;
    std::unique_ptr<engine::World> game = std::make_unique<engine::World>();

    // The profile moves to a file before any scene is registered or loaded, so whatever the scenes
    // store can be read back after a restart. The subscription comes last and precedes every load
    // the tests make.
    IntroScenesTest() {
        openProfile();
        loadTrafficContent();
        registerLoaderScene();
        registerScenarioScene();
        watch();
    }
    void openProfile() { engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db")); }
    void watch() {
        onLoad = game->sceneLoaded.subscribe([this](const std::string& name) { loaded.push_back(name); });
    }
    // A later start of the game: a new process reads the profile file afresh.
    void restart() {
        // The order matters: the subscription belongs to the old world and goes first, then the
        // world, and only then the class state its objects may still use. The new world is built
        // over the reopened profile, and the list is cleared so that it holds the new run alone.
        onLoad = {};
        game.reset();
        resetClassState();
        openProfile();
        game = std::make_unique<engine::World>();
        loaded.clear();
        watch();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) game->frame(kFrame);
    }
    // Frames until the scene is loaded (at most `limit`); false when it never came.
    bool stepUntil(const std::string& scene, int limit) {
        // The scene is checked before each frame, so a scene that is already loaded costs no
        // frames, and one that arrives on the last allowed frame still counts.
        for (int i = 0; i < limit && game->sceneName() != scene; ++i) step();
        return game->sceneName() == scene;
    }
    // The result is dereferenced unchecked, so this and the two helpers below may be used only
    // while the intro scene is loaded.
    ScenarioController& scenario() { return *game->findObjectOfType<ScenarioController>(true); }
    engine::Animation& anim() { return *scenario().anim; }
    float blackAlpha() { return scenario().blackScreen->color.a; }
    // Into the intro scene, past its first frame.
    void openIntro() {
        game->loadSceneNow(kScenarioSceneName);
        step();
    }
};

TEST_F(IntroScenesTest, TheLoaderAppliesTheStoredQualityThenWaitsASecond) {
    const struct {
        int quality;
        int shaderLevel;
    } cases[] = {{0, 200}, {1, 250}, {2, 500}, {3, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        restart();
        // The settings are written after the restart, since that call reopens the profile, and
        // before the loader scene is loaded, since its first frame applies them.
        prefs().setInt("qualityLevel", c.quality);
        // With the intro marked as seen the loader goes straight on to the menu, which keeps the
        // test to the loader's own wait.
        prefs().setBool("scenarioVideo", false);
        // None of the expected levels is -1, so a value left by the previous case cannot pass for
        // one the loader applied. Cases 2 and 3 both expect 500 and would otherwise hide that.
        engine::RenderSettings::current().shaderLod = -1;
        game->loadSceneNow(kLoaderSceneName);
        step();
        EXPECT_EQ(engine::RenderSettings::current().shaderLod, c.shaderLevel);
        EXPECT_EQ(engine::DisplaySettings::current().qualityLevel, c.quality);
        EXPECT_TRUE(engine::DisplaySettings::current().keepScreenOn);
        // Together with the first step this makes 56 frames, just short of a second at 60 a
        // second. The menu then has to come within ten more, by frame 66.
        step(55);
        EXPECT_EQ(game->sceneName(), kLoaderSceneName) << "a second of the loader";
        EXPECT_TRUE(stepUntil(kMenuSceneName, 10));
    }
}

TEST_F(IntroScenesTest, AFreshInstallationSeesTheIntroOnceAndTheNextStartGoesToTheMenu) {
    game->loadSceneNow(kLoaderSceneName);
    ASSERT_TRUE(stepUntil(kMenuSceneName, 60 * 20));
    EXPECT_EQ(loaded, (std::vector<std::string>{kLoaderSceneName, kScenarioSceneName, kMenuSceneName}));
    // The fallback is true, so a key that was never written fails the check as well.
    EXPECT_FALSE(prefs().getBool("scenarioVideo", true)) << "the intro was seen";

    restart();
    game->loadSceneNow(kLoaderSceneName);
    // 70 frames cover the loader's second with a little to spare. The list of loaded scenes then
    // shows that the intro was skipped and not merely played quickly.
    ASSERT_TRUE(stepUntil(kMenuSceneName, 70));
    EXPECT_EQ(loaded, (std::vector<std::string>{kLoaderSceneName, kMenuSceneName}));
}

TEST_F(IntroScenesTest, TheIntroIsSeenOnceItStartsSoLeavingItEarlyDoesNotReplayIt) {
    game->loadSceneNow(kLoaderSceneName);
    ASSERT_TRUE(stepUntil(kScenarioSceneName, 70));
    // A single frame of the intro is enough: the seen mark has to be stored when the scene starts,
    // because the restart leaves no chance to write it at the end.
    step();
    restart();  // the player closed the game during the intro
    game->loadSceneNow(kLoaderSceneName);
    ASSERT_TRUE(stepUntil(kMenuSceneName, 70));
    EXPECT_EQ(loaded, (std::vector<std::string>{kLoaderSceneName, kMenuSceneName}));
}

TEST_F(IntroScenesTest, WipingTheProfileBringsTheIntroBack) {
    prefs().setBool("scenarioVideo", false);
    // The mark is stored first so that the wipe has something to remove. The restart then reads
    // the file again, which shows that the removal reached the disk and not just the open store.
    prefs().deleteAll();
    restart();
    game->loadSceneNow(kLoaderSceneName);
    ASSERT_TRUE(stepUntil(kMenuSceneName, 60 * 20));
    EXPECT_EQ(loaded, (std::vector<std::string>{kLoaderSceneName, kScenarioSceneName, kMenuSceneName}));
}

TEST_F(IntroScenesTest, SkippingTwicePlaysTheClosingShotOnceAndEndsInTheMenu) {
    openIntro();
    step(60);
    engine::ui::click(*game, "ScenarioScreen/skip");
    // At 60 frames a second the 0.2 s wait is 12 frames. The second click comes after 5 of them,
    // while the first skip is still pending, and 15 frames in all bring the closing shot on.
    step(5);
    engine::ui::click(*game, "ScenarioScreen/skip");
    step(10);  // past the 0.2 s before the closing shot
    EXPECT_EQ(anim().clip(), "scenario_2");
    const float into = anim().time();
    EXPECT_GT(into, 0.0f);
    step(30);
    EXPECT_EQ(anim().clip(), "scenario_2");
    // The clip name alone would not reveal a restart, since it would be the same clip. The time
    // has to advance by exactly the 30 frames stepped, whereas a second start would have set it
    // back.
    EXPECT_NEAR(anim().time(), into + 30 * kFrame, 1e-3f) << "the second skip did not start it again";
    EXPECT_TRUE(stepUntil(kMenuSceneName, 60 * 4)) << "the closing shot ends in the menu";
}

TEST_F(IntroScenesTest, TheCinematicOpensAndClosesThroughTheBlackScreenWithTheEngineSound) {
    openIntro();
    ScenarioController& s = scenario();
    EXPECT_GT(blackAlpha(), 0.9f) << "opaque at the start";
    EXPECT_EQ(engine::ShaderGlobals::current().floats["_Lights"], 1.0f);
    EXPECT_EQ(engine::ShaderGlobals::current().textures["_ReflectionTex"], s.ambientReflection);
    step(30);
    EXPECT_NEAR(blackAlpha(), 0.5f, 0.1f) << "half way through the opening second";
    // The engine sound follows the black screen: at an alpha of 0.5 it plays at half of its full
    // volume. The relation is checked against the actual alpha, so it does not depend on the exact
    // frame.
    EXPECT_NEAR(s.carAudio->volume, (1 - blackAlpha()) * ScenarioController::kEngineVolume, 1e-4f);
    // This passes the end of the one second fade, where the alpha must stop at exactly zero and
    // not run below it.
    step(40);
    EXPECT_EQ(blackAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(s.carAudio->volume, ScenarioController::kEngineVolume);
    EXPECT_TRUE(s.music->isPlaying());

    s.hideScreen(0.5f);
    // The fade lasts 0.5 s, about 30 frames, so 40 frames also check that alpha and volume hold
    // their end values.
    step(40);
    EXPECT_EQ(blackAlpha(), 1.0f);
    EXPECT_EQ(s.carAudio->volume, 0.0f);
    // A fade of no length is at once, never a division by zero.
    s.openScreen(0.0f);
    step();
    EXPECT_EQ(blackAlpha(), 0.0f);
    s.hideScreen(0.0f);
    step();
    EXPECT_EQ(blackAlpha(), 1.0f);
    EXPECT_FALSE(std::isnan(s.carAudio->volume));
}

TEST_F(IntroScenesTest, TheWarmUpDrawsOneObjectAFrameThenRestartsTheCinematic) {
    // The scene is loaded without the helper that also steps a frame, because the warm-up list has
    // to be shortened before the first frame starts working through it.
    game->loadSceneNow(kScenarioSceneName);
    auto& loader = *game->findObjectOfType<AssetGPULoader>();
    GPUCacher& cacher = *game->findObjectOfType<GPUCacher>();
    ASSERT_GE(loader.preloadObjs.size(), 3u);
    loader.preloadObjs.resize(3);
    engine::Object* hidden = loader.preloadObjs[1];
    // The middle object is switched off to check that the warm-up, which has to show an object in
    // order to draw it, puts back the state it found.
    hidden->setActive(false);
    step();  // the cinematic starts, the warm-up begins with the first object
    engine::Transform& eye = cacher._camera->object().transform;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The step above has already handled the first object, so only the later ones need a frame
        // of their own.
        if (i > 0) step();
        // The warm-up camera stands 10 units off the object along each axis, so its position tells
        // which object is being drawn in this frame.
        EXPECT_LT(glm::distance(eye.position(), loader.preloadObjs[i]->transform.position() + glm::vec3(10.0f)), 1e-3f);
        EXPECT_TRUE(cacher.isWarmingUp());
    }
    EXPECT_FALSE(hidden->activeSelf()) << "an object that was off is off again";
    step(20);
    ASSERT_FALSE(anim().time() > 0.5f) << "the cinematic started again from its beginning";
    EXPECT_EQ(anim().clip(), "scenario_1");
    EXPECT_FALSE(cacher.isWarmingUp());
    EXPECT_FALSE(cacher.object().activeSelf()) << "the warm-up switched itself off";
}

TEST_F(IntroScenesTest, AnEmptyWarmUpListStartsNothing) {
    game->loadSceneNow(kScenarioSceneName);
    // The list is emptied before any frame runs, so the warm-up finds nothing to do when it
    // starts. Its object then stays active, unlike after a finished warm-up, which switches it
    // off.
    game->findObjectOfType<AssetGPULoader>()->preloadObjs.clear();
    GPUCacher& cacher = *game->findObjectOfType<GPUCacher>();
    step(30);
    EXPECT_FALSE(cacher.isWarmingUp());
    EXPECT_TRUE(cacher.object().activeSelf());
    // Of the 30 frames the first only starts the clip, which leaves 29 to advance it. A restart by
    // the warm-up would show as a smaller time.
    EXPECT_NEAR(anim().time(), 29 * kFrame, 1e-3f) << "the cinematic was not started again";
}

TEST_F(IntroScenesTest, AStalledCinematicStillEndsTheIntroInFifteenSeconds) {
    openIntro();
    step(10);  // past the warm-up, which starts the cinematic again
    // With the clip stopped, nothing tied to its progress can end the scene, so the way to the
    // menu has to come from a time limit of its own.
    anim().stop();
    // One frame from opening, 10 more and these 830 make 841, just over 14 s at 60 a second. The
    // 70 allowed below reach frame 911, a little past the 15 s mark at frame 900.
    step(60 * 14 - 10);
    EXPECT_EQ(game->sceneName(), kScenarioSceneName);
    EXPECT_TRUE(stepUntil(kMenuSceneName, 70));
    EXPECT_FALSE(prefs().getBool("scenarioVideo", true));
}

}  // namespace

namespace {

// A slip in the intro's content stops the start naming the file and the entry.
TEST_F(IntroScenesTest, ABrokenIntroFileIsRefusedNamingTheEntry) {
    const nlohmann::json shipped = engine::data::loadJson("scenario.json");
    // Each case damages one place in the shipped content and gives the piece of the message that
    // must point to it. The indexes follow the shipped file: the pushed warm-up entry lands at 4
    // only while the list holds four entries, so editing that list means editing this case.
    const struct {
        const char* name;
        void (*breakIt)(nlohmann::json&);
        const char* says;
    } cases[] = {
        {"unknown call", [](nlohmann::json& j) { j["clips"][0]["events"][0]["call"] = "explode"; },
         "clips[0].events[0].call"},
        {"track of no object", [](nlohmann::json& j) { j["clips"][1]["tracks"][0]["path"] = "ghost"; },
         "clips[1].tracks[0].path"},
        {"no closing clip", [](nlohmann::json& j) { j["clips"].erase(1); }, "no clip 'scenario_2'"},
        {"unknown bike", [](nlohmann::json& j) { j["props"][0]["resource"] = "Cars/Nope"; }, "props[0].resource"},
        {"warm-up of no object", [](nlohmann::json& j) { j["warmUp"].push_back("ghost"); }, "warmUp[4]"},
        {"keys out of order", [](nlohmann::json& j) { j["clips"][0]["tracks"][0]["keys"][1]["time"] = 0; },
         "keys[1].time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh copy, so the damage of one never adds to that of the
        // next.
        nlohmann::json broken = shipped;
        c.breakIt(broken);
        test::TempDir data;
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before the loader opens it.
        std::ofstream(data / "scenario.json") << broken.dump();
        engine::data::setDataDir(data.path());
        try {
            ScenarioContent::load();
            ADD_FAILURE() << "accepted";
        } catch (const engine::data::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("data/scenario.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // This runs after a refusal and after a wrongly accepted file alike, since the failure
        // above does not leave the loop. Later loads then no longer read this case's broken file.
        engine::data::setDataDir({});
    }
}

}  // namespace

namespace {

// What the player sees three seconds into the intro, drawn off screen (kept with
// LANESPLIT_PICTURES): the road between the letterbox bars, the black screen faded away.
TEST_F(IntroScenesTest, TheIntroShowsTheRoadBetweenTheLetterboxBars) {
    openIntro();
    step(180);
    // The screen size is shared state that the interface is laid out from, so it has to match the
    // surface before anything is drawn.
    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    engine::OffscreenSurface surface(1280, 720);
    engine::SceneRenderer().draw(surface.renderer(), 1280, 720, *game, 0.0f);
    // The interface goes on after the scene, as drawing the scene last would paint over it.
    engine::InterfaceRenderer(surface.renderer()).draw(*game);
    const auto file = test::pictureFolder(dir.path()) / "intro.png";
    ASSERT_TRUE(surface.savePng(file));
    const test::Picture picture(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.brightness(640, 10), 0) << "the top bar";
    EXPECT_EQ(picture.brightness(640, 710), 0) << "the bottom bar";
    EXPECT_GT(picture.brightness(640, 200), 150) << "the evening sky, not the black screen";
}

}  // namespace
