#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "headless_ride.h"

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/store/key_value_store.h"
#include "riding/ai_controller.h"
#include "riding/autopilot.h"
#include "riding/bike_templates.h"
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_content.h"
#include "runs/game_controller.h"
#include "runs/lightning_controller.h"
#include "runs/rain_controller.h"
#include "runs/run_scenes.h"

namespace {

constexpr int kVehicles = 40;
constexpr const char* kKinds[] = {"sedan_red", "van_white", "vdl_bus", "police_sedan", "taxi_yellow", "daf_xf"};
constexpr std::array<float, 4> kLanes{-4.5f, -1.45f, 1.45f, 4.5f};

// One step of the run with the autopilot riding, so the bike keeps clear of the traffic.
void ride(engine::World& world, Autopilot& autopilot) {
    engine::Input::set(autopilot.next());
    world.frame(1 / 60.0f);
}

// A night run in the city, ridden until the traffic is out, topped up to 40 vehicles, with
// the HUD on; wet: the run's rain at its highest quality and a lightning flash lit.
void busyRun(engine::World& world, Autopilot& autopilot, bool wet) {
    static const bool content = [] {
        BikeCatalogue::setCurrent(BikeCatalogue::load());
        registerBikeTemplates();
        loadTrafficContent();
        loadRunContent();
        return true;
    }();
    (void)content;
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
    DataController::resetClassState();
    auto& data = world.createObject("DataController")->addComponent<DataController>();
    data.setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
    data.setSelectedGameType(GameType::FreeRide);
    data.setSelectedLevel(LevelType::City);
    data.setSelectedWeatherForLevel(LevelType::City, WeatherType::Night);
    world.loadSceneNow(runSceneName(LevelType::City, WeatherType::Night));
    for (int i = 0; i < 300; ++i) ride(world, autopilot);
    const float z = GameController::carController ? GameController::carController->object().transform.position().z : 0;
    const auto have = static_cast<int>(world.findObjectsOfType<AIController>().size());
    for (int i = have; i < kVehicles; ++i)
        if (engine::Object* car = engine::Resources::instantiate(std::string("Traffic/") + kKinds[i % 6]))
            car->transform.setPosition(
                {kLanes[static_cast<std::size_t>(i % 4)], 0, z + 40.0f + 9.0f * static_cast<float>(i)});
    auto* lightning = world.findObjectOfType<LightningController>();
    if (lightning) {  // the flash below stays lit
        lightning->cancelAllInvokes();
        lightning->stopAllTasks();
    }
    if (!wet) return;
    if (engine::Object* rain = engine::Resources::instantiate("Effects/Rain"))
        if (auto* controller = rain->getComponent<RainController>()) controller->SetQuality(3);
    if (lightning && !lightning->lightnings.empty()) lightning->lightnings.front()->setActive(true);
    if (CameraController* camera = CameraController::instance()) camera->showLightning(true);
}

struct BusyFrame {
    engine::World world;
    int width, height;
    engine::OffscreenSurface surface{width, height};
    engine::SceneRenderer renderer;
    engine::InterfaceRenderer interface { surface.renderer() };
    Autopilot autopilot;

    BusyFrame(int w, int h, bool wet) : width(w), height(h) {
        engine::Screen& screen = engine::Screen::current();
        screen.width = screen.safeW = w;
        screen.height = screen.safeH = h;
        busyRun(world, autopilot, wet);
        for (int i = 0; i < 60; ++i) {  // the rain falls and follows the bike
            ride(world, autopilot);
            renderer.draw(surface.renderer(), w, h, world, 1 / 60.0f);
        }
        // Until every emitter holds as many particles as it keeps on holding: the replay's
        // frame and the timed frames then carry the same rain.
        for (int i = 0; i < 600; ++i) renderer.simulate(world, 1 / 60.0f);
    }
    // Still riding: a crash would put the second-chance offer over the road.
    bool riding() const {
        return GameController::carController && GameController::carController->carStatus == CarStatus::NORMAL;
    }
    // A ride already over has nothing to time: the benchmark says so instead.
    bool skippedUnlessRiding(benchmark::State& state) const {
        if (riding()) return false;
        state.SkipWithError("the bike is not riding");
        return true;
    }
    ~BusyFrame() { world.quit(); }
    void draw() {
        renderer.draw(surface.renderer(), width, height, world, 1 / 60.0f);
        interface.draw(world);
        SDL_RenderFlush(surface.renderer());
    }
};

// Width, height, rain and flash (1) or dry (0): the cases every busy-frame benchmark times.
void busyFrameCases(benchmark::internal::Benchmark* b) {
    b->Args({1280, 720, 1})->Args({1920, 1080, 1})->Args({1280, 720, 0})->Unit(benchmark::kMillisecond);
}

// One off-screen frame of that run, scene and interface (goal: at most 1.2 times the replay below).
void BM_BusyRunFrame(benchmark::State& state) {
    BusyFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    if (frame.skippedUnlessRiding(state)) return;
    for (auto _ : state) frame.draw();
    state.counters["vehicles"] = static_cast<double>(frame.world.findObjectsOfType<AIController>().size());
    state.counters["triangles"] = static_cast<double>(frame.renderer.lastTriangleCount());
}
BENCHMARK(BM_BusyRunFrame)->Apply(busyFrameCases);

// The interface of that frame alone, drawn over the scene drawn once.
void BM_BusyRunInterface(benchmark::State& state) {
    BusyFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    if (frame.skippedUnlessRiding(state)) return;
    frame.renderer.draw(frame.surface.renderer(), frame.width, frame.height, frame.world, 1 / 60.0f);
    for (auto _ : state) {
        frame.interface.draw(frame.world);
        SDL_RenderFlush(frame.surface.renderer());
    }
}
BENCHMARK(BM_BusyRunInterface)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The geometry one draw of a busy frame submitted, kept to be drawn again into a bare SDL
// software renderer of the frame's size.
struct Replay {
    engine::SceneRenderer::Submitted submitted;
    engine::OffscreenSurface bare;

    explicit Replay(BusyFrame& frame) : submitted(keep(frame)), bare(frame.width, frame.height) {}
    static engine::SceneRenderer::Submitted keep(BusyFrame& frame) {
        frame.renderer.keepSubmitted(true);
        frame.draw();
        frame.renderer.keepSubmitted(false);
        return frame.renderer.lastSubmitted();
    }
    // The triangles drawn.
    std::size_t draw() {
        SDL_Renderer* r = bare.renderer();
        SDL_SetRenderDrawColor(r, submitted.clear.r, submitted.clear.g, submitted.clear.b, submitted.clear.a);
        SDL_RenderClear(r);
        std::size_t triangles = 0;
        for (const auto& b : submitted.batches) {
            SDL_SetRenderDrawBlendMode(r, b.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(r, nullptr, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                               static_cast<int>(b.indices.size()));
            triangles += b.indices.size() / 3;
        }
        SDL_RenderFlush(r);
        return triangles;
    }
};

// The baseline: the very geometry that frame submitted, replayed into a bare SDL software
// renderer of the same size, with no scene building and no interface.
void BM_BusyRunFrameReplay(benchmark::State& state) {
    BusyFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    if (frame.skippedUnlessRiding(state)) return;
    Replay replay(frame);
    std::size_t triangles = 0;
    for (auto _ : state) triangles = replay.draw();
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_BusyRunFrameReplay)->Apply(busyFrameCases);

// The frame and its replay taken in turns, each timed: on a machine others load, both see the
// same load, so `ratio` (the frame's time over the replay's) holds where the two above wander.
// The time shown is the frame's.
void BM_BusyRunFrameOverReplay(benchmark::State& state) {
    BusyFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    if (frame.skippedUnlessRiding(state)) return;
    Replay replay(frame);
    using Clock = std::chrono::steady_clock;
    Clock::duration drawn{}, replayed{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame.draw();
        const auto t1 = Clock::now();
        replay.draw();
        const auto t2 = Clock::now();
        drawn += t1 - t0;
        replayed += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["ratio"] = std::chrono::duration<double>(drawn) / std::chrono::duration<double>(replayed);
}
BENCHMARK(BM_BusyRunFrameOverReplay)->Apply(busyFrameCases)->UseManualTime();

// `lanesplit --headless` riding a 3-minute free ride (10800 frames) on the autopilot from a
// fixed seed, start-up included. Beside it the same start stopped after one frame, so the
// riding frame's mean is read off in the same run (goals: at most 5 us a frame, that is at least
// 3000 times real time for the whole run; peak memory flat). The ride must last its 3 minutes:
// frames on the results screen after a crash are not riding frames.
void BM_HeadlessFreeRide3Minutes(benchmark::State& state) {
    constexpr int kFrames = 10800;
    auto with = [](int frames) {
        return bench::rideHeadless(
            {"--run", "FreeRide,City,Night", "--seed", "7", "--autopilot", "--frames", std::to_string(frames)});
    };
    long peakKb = 0;
    double riding = 0, starting = 0;
    for (auto _ : state) {
        const bench::HeadlessRide whole = with(kFrames);
        const bench::HeadlessRide start = with(1);
        if (!whole.ok || !start.ok) {
            state.SkipWithError("the run failed");
            return;
        }
        if (!whole.ridden()) {
            state.SkipWithError(("the ride ended before its last frame: " + whole.result).c_str());
            return;
        }
        state.SetIterationTime(whole.seconds);
        peakKb = std::max(peakKb, whole.peakKb);
        riding += whole.seconds;
        starting += start.seconds;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["frame_us"] = n > 0 ? (riding - starting) / n / (kFrames - 1) * 1e6 : 0.0;
    state.counters["x_realtime"] = n > 0 && riding > 0 ? kFrames / 60.0 / (riding / n) : 0.0;
}
BENCHMARK(BM_HeadlessFreeRide3Minutes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
