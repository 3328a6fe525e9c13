// Drawn frames of the menu scene, as the game builds it (the step, the scene and the interface
// drawn off screen at 1280x720, as the window draws them), with no sync and with a sync to the
// local game server always under way (a new one as soon as the last has been applied): the
// sync's request and reply must not cost the frames their time (goal: within 10% of idle).
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "core/store_data.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/net/http.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/store/key_value_store.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/menu_scene.h"
#include "riding/bike_templates.h"
#include "runs/run_scenes.h"
#include "server_profile.h"

namespace {

void menuFrames(benchmark::State& state, bool syncing) {
    const bench::ServerProfile profile;
    engine::KeyValueStore::current().setString("name", "Rider");
    MenuController::resetClassState();
    loadRunContent();
    BikeCatalogue::setCurrent(BikeCatalogue::load());
    registerBikeTemplates();
    StoreData::setCurrent(StoreData::load());
    const RaceCatalogue races = RacingController::load();
    engine::Localization::instance().setLanguage("English");
    long syncs = 0;
    double worst = 0;
    {
        engine::World world;
        world.addPoller([] { engine::Http::instance().poll(); });
        engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
        engine::OffscreenSurface surface(1280, 720);
        engine::SceneRenderer renderer;
        engine::InterfaceRenderer interface(surface.renderer());
        world.setDrawHook([&] {
            renderer.draw(surface.renderer(), 1280, 720, world, 1 / 60.0f);
            interface.draw(world);
            SDL_RenderFlush(surface.renderer());
        });
        buildMenuScene(world, races);
        ApplicationController& app = *ApplicationController::instance();
        // Past the start's own sync (which makes the user) and the menu's first steps.
        for (int i = 0; i < 120 || app.syncedData.isSyncing(); ++i) world.frame(1 / 60.0f);
        for (auto _ : state) {
            if (syncing && !app.syncedData.isSyncing()) {
                app.syncedData.SyncWithWeb(SyncType::ALL);
                ++syncs;
            }
            const auto start = std::chrono::steady_clock::now();
            world.frame(1 / 60.0f);
            worst = std::max(
                worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        world.setDrawHook({});
    }
    state.counters["syncs"] = static_cast<double>(syncs);
    state.counters["worst_ms"] = worst;
    MenuController::resetClassState();
}

void BM_MenuFrameIdle(benchmark::State& state) { menuFrames(state, false); }
void BM_MenuFrameWhileSyncing(benchmark::State& state) { menuFrames(state, true); }
BENCHMARK(BM_MenuFrameIdle)->Unit(benchmark::kMillisecond)->MinTime(3.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuFrameWhileSyncing)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
