// The screen capture: numbered pictures that go on numbering across starts, one at start and
// one after each R press, the step-per-frame pin only while capturing, a failed write logged
// and never reported written, and no release scene that pins the frame rate.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <SDL2/SDL_image.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "core/debug/capture_screen.h"
#include "core/debug/debug_tools.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_shape.h"
#include "engine/store/key_value_store.h"
#include "runs/run_scene_fixture.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1 / 60.0f;

struct Capture : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<engine::World> world;

    Capture() { engine::Screen::current() = {320, 180, 0, 0, 320, 180}; }
    ~Capture() override {
        world.reset();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        engine::Screen::current() = {};
        engine::Input::reset();
    }
    // A new start of the game on the same profile: a scene with a box, a camera and the capture.
    CaptureScreen& start(const fs::path& folder = {}) {
        world.reset();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        world = std::make_unique<engine::World>();
        world->createObject("box")->addComponent<engine::MeshShape>().color = {1, 0, 0, 1};
        engine::Object* cam = world->createObject("cam");
        cam->transform.localPosition = {0, 0, -4};
        cam->addComponent<engine::Camera>();
        auto& capture = world->createObject("capture", nullptr, false)->addComponent<CaptureScreen>();
        capture.savePath = (folder.empty() ? dir / "shots" : folder).string();
        capture.fileName = "shot";
        capture.object().setActive(true);
        return capture;
    }
    void frame(bool pressR = false) {
        engine::InputState s;
        if (pressR) s.keysDown.insert("r"), s.keys.insert("r");
        engine::Input::set(s);
        world->frame(kFrame);
    }
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        if (fs::exists(dir / "shots"))
            for (const auto& e : fs::directory_iterator(dir / "shots")) names.push_back(e.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(Capture, OnePictureAtStartOneAfterEachRPressNumberedOnAcrossStarts) {
    start();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(pictures(), (std::vector<std::string>{"shot-0.png"}));
    frame(true);  // on: one picture, then the one shot turns it off again
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(pictures(), (std::vector<std::string>{"shot-0.png", "shot-1.png"}));

    start();  // the next start of the game
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(pictures(), (std::vector<std::string>{"shot-0.png", "shot-1.png", "shot-2.png"}));

    SDL_Surface* png = IMG_Load((dir / "shots" / "shot-2.png").c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    SDL_FreeSurface(png);
}

TEST_F(Capture, WithoutTheOneShotEveryFrameIsCapturedWhileTheRateIsPinned) {
    CaptureScreen& capture = start();
    capture.captureOneShot = false;
    frame();
    EXPECT_EQ(world->time().captureFramerate, 60);
    frame();
    frame();
    EXPECT_EQ(pictures().size(), 3u);
    frame(true);  // this frame's picture is taken before the key is read: then off
    frame();
    frame();
    EXPECT_EQ(world->time().captureFramerate, 0);
    EXPECT_EQ(pictures().size(), 4u);
}

TEST_F(Capture, AFailedWriteIsLoggedAndNeverReportedWritten) {
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
    spdlog::default_logger()->sinks().push_back(ring);
    std::ofstream(dir / "not_a_folder") << "a file where the folder should be";
    start(dir / "not_a_folder" / "shots");
    frame();
    frame();
    spdlog::default_logger()->sinks().pop_back();
    bool error = false, written = false;
    for (const std::string& line : ring->last_formatted()) {
        error |= line.find("[error]") != std::string::npos && line.find("shot-0.png") != std::string::npos;
        written |= line.find("written") != std::string::npos && line.find("not written") == std::string::npos;
    }
    EXPECT_TRUE(error);
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(dir / "not_a_folder" / "shots" / "shot-0.png"));
}

// Every scene a run can load, and none pins the frame rate or holds a capture.
struct ReleaseScenes : RunSceneTest {
    test::TempDir dir;
    test::ScopedEnv home{"XDG_DATA_HOME", (dir / "share").string()};  // where the studio's picture goes
};

TEST_F(ReleaseScenes, NoSceneOfTheGameHoldsTheCapture) {
    std::vector<std::string> scenes;
    for (LevelType l : enumValues<LevelType>())
        for (WeatherType w : enumValues<WeatherType>()) scenes.push_back(runSceneName(l, w));
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        loadRun(scene, GameType::FreeRide);
        EXPECT_EQ(world.findObjectOfType<CaptureScreen>(true), nullptr);
        EXPECT_EQ(world.time().captureFramerate, 0);
    }
    registerCaptureStudio();
    world.loadSceneNow(kCaptureStudioScene);
    world.frame(kFrame);
    EXPECT_NE(world.findObjectOfType<CaptureScreen>(true), nullptr) << "only the debug scenes do";
    EXPECT_EQ(world.time().captureFramerate, 60);
}

}  // namespace
