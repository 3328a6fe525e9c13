// The player data's coin change (committed store write, event, analytics record) and coin read.
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"

namespace {

// A DataController working on a new store file in a folder of its own. The store and the platform
// are process-wide, so only one of these may live at a time.
class ProfileOnDisk {
public:
    ProfileOnDisk() {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("lanesplit-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_);
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir_ / "profile.db"));
        engine::Platform::reset();
        // Created after the store is made current, so what it reads at its start comes from the
        // new file.
        data = &world_.createObject("data")->addComponent<DataController>();
        // Gives the coin event a subscriber to reach, so delivery is part of the timed cost.
        listener_ = DataController::coinsChanged.subscribe([this] { ++heard; });
    }
    ~ProfileOnDisk() {
        listener_.reset();
        // The store is unset before its folder is removed.
        engine::KeyValueStore::setCurrent(nullptr);
        engine::Platform::reset();
        std::filesystem::remove_all(dir_);
    }
    DataController* data = nullptr;
    long heard = 0;

private:
    std::filesystem::path dir_;
    engine::World world_;
    engine::Subscription listener_;
};

void BM_CoinChange(benchmark::State& state) {
    ProfileOnDisk profile;
    auto& analytics = engine::Platform::current().analytics;
    int sign = 1;
    for (auto _ : state) {
        // Adds 10, then takes the same 10 back, so the balance doesn't drift with the iteration
        // count.
        benchmark::DoNotOptimize(profile.data->AddCoins(sign * 10, "SINGLEPLAYER"));
        sign = -sign;
        // Bounds the recorded events in a long run; the rare clear is timed too.
        if (analytics.events().size() > 4096) analytics.clear();
    }
}
BENCHMARK(BM_CoinChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CoinRead(benchmark::State& state) {
    ProfileOnDisk profile;
    for (auto _ : state) benchmark::DoNotOptimize(profile.data->coins());
}
BENCHMARK(BM_CoinRead)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
