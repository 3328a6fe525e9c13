#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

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
#include "riding/bike_templates.h"
#include "riding/car_controller.h"
#include "riding/traffic_content.h"
#include "runs/game_controller.h"
#include "runs/lightning_controller.h"
#include "runs/rain_controller.h"
#include "runs/run_scenes.h"
#include "riding/camera_controller.h"

extern char** environ;

namespace {

constexpr int kVehicles = 40;
constexpr const char* kKinds[] = {"sedan_red", "van_white", "vdl_bus", "police_sedan", "taxi_yellow", "daf_xf"};
constexpr std::array<float, 4> kLanes{-4.5f, -1.45f, 1.45f, 4.5f};

// A night run in the city, ridden until the traffic is out, topped up to 40 vehicles, with
// the HUD on; wet: the run's rain at its highest quality and a lightning flash lit.
void busyRun(engine::World& world, bool wet) {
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
    engine::InputState gas;
    gas.keys.insert("up");
    for (int i = 0; i < 300; ++i) {
        engine::Input::set(gas);
        world.frame(1 / 60.0f);
    }
    const float z = GameController::carController ? GameController::carController->object().transform.position().z : 0;
    const auto have = static_cast<int>(world.findObjectsOfType<AIController>().size());
    for (int i = have; i < kVehicles; ++i)
        if (engine::Object* car = engine::Resources::instantiate(std::string("Traffic/") + kKinds[i % 6]))
            car->transform.setPosition({kLanes[static_cast<std::size_t>(i % 4)], 0, z + 12.0f + 9.0f * static_cast<float>(i)});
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

// One off-screen frame of that run at 1280x720 (goal: median under 8 ms with the weather).
void busyRunFrame(benchmark::State& state, bool wet) {
    engine::World world;
    busyRun(world, wet);
    engine::OffscreenSurface surface(1280, 720);
    engine::SceneRenderer renderer;
    engine::InterfaceRenderer interface(surface.renderer());
    for (int i = 0; i < 60; ++i) {  // the rain falls and follows the bike
        world.frame(1 / 60.0f);
        renderer.draw(surface.renderer(), 1280, 720, world, 1 / 60.0f);
    }
    for (auto _ : state) {
        renderer.draw(surface.renderer(), 1280, 720, world, 1 / 60.0f);
        interface.draw(world);
        SDL_RenderFlush(surface.renderer());
    }
    state.counters["vehicles"] = static_cast<double>(world.findObjectsOfType<AIController>().size());
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangleCount());
    world.quit();
}
void BM_BusyRunFrame(benchmark::State& state) { busyRunFrame(state, true); }
// The same frame without rain or flash: what the weather adds.
void BM_BusyRunFrameDry(benchmark::State& state) { busyRunFrame(state, false); }
BENCHMARK(BM_BusyRunFrameDry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMillisecond);


// `lanesplit --headless` riding a 3-minute free ride (10800 frames) from a fixed seed and
// input file, start-up included (goals: under 0.6 s, peak memory under 96 MB).
void BM_HeadlessFreeRide3Minutes(benchmark::State& state) {
    const std::string binary = LANESPLIT_BINARY_DIR "/lanesplit";
    const auto profile = std::filesystem::temp_directory_path() / "lanesplit-ride-bench.db";
    std::vector<std::string> args{binary, "--headless", "--run", "FreeRide,Village,Day", "--seed", "7",
                                  "--input", std::string(LANESPLIT_DATA_DIR) + "/../tests/app/data/free_ride.json",
                                  "--frames", "10800", "--profile", profile.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    long peakKb = 0;
    for (auto _ : state) {
        std::filesystem::remove(profile);
        pid_t pid = 0;
        if (posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the run failed");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove(profile);
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_HeadlessFreeRide3Minutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
