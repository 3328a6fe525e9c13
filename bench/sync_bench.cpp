// One synchronisation with the local game server: the form out, the reply in and applied
// (settings merged and cached, user checked), as the game runs it from its frames.
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/store/key_value_store.h"
#include "support/local_server.h"

namespace {

void BM_SyncRoundTrip(benchmark::State& state) {
    test::LocalServer server;
    const auto saved = engine::Settings::current();
    engine::Settings::current().serverUrl = server.baseUrl();
    std::random_device seed;
    const auto dir = std::filesystem::temp_directory_path() / ("lanesplit-bench-" + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
    DataController::resetClassState();
    ApplicationController::resetClassState();
    {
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
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
    ApplicationController::resetClassState();
    engine::Settings::current() = saved;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SyncRoundTrip)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
