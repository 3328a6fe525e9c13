// One synchronisation with the local game server: the form out, the reply in and applied
// (settings merged and cached, user checked), as the game runs it from its frames.
#include <benchmark/benchmark.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/net/http.h"
#include "server_profile.h"

namespace {

void BM_SyncRoundTrip(benchmark::State& state) {
    const bench::ServerProfile profile;
    engine::World world;
    world.addPoller([] { engine::Http::instance().poll(); });
    world.createObject("DataController")->addComponent<DataController>();
    auto& app = world.createObject("ApplicationController")->addComponent<ApplicationController>();
    const auto untilIdle = [&] {
        do world.frame(1 / 60.0f);
        while (app.syncedData.isSyncing());
    };
    untilIdle();  // the start's own sync makes the user
    for (auto _ : state) {
        app.syncedData.SyncWithWeb(SyncType::ALL);
        untilIdle();
    }
}
BENCHMARK(BM_SyncRoundTrip)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
