// The key-value store: one committed write on a WAL file, and a cached read.
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/store/key_value_store.h"

namespace {

// The random number keeps each run's folder apart from earlier ones; the caller removes it.
std::filesystem::path benchFolder() {
    std::random_device seed;
    auto dir = std::filesystem::temp_directory_path() / ("lanesplit-bench-" + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_StoreCommittedWrite(benchmark::State& state) {
    const auto dir = benchFolder();
    {
        auto store = engine::KeyValueStore::openFile(dir / "store.db");
        int value = 0;
        // The value rises each time, so no write repeats what is already stored.
        for (auto _ : state) store->setInt("coins", ++value);
    }
    // The block above has ended by now, so the store is released before its folder goes.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreCommittedWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreCachedRead(benchmark::State& state) {
    const auto dir = benchFolder();
    {
        auto store = engine::KeyValueStore::openFile(dir / "store.db");
        // Fills the store with 500 other keys, so the timed read picks one out of 501.
        for (int i = 0; i < 500; ++i) store->setInt("key" + std::to_string(i), i);
        store->setInt("coins", 42);
        for (auto _ : state) benchmark::DoNotOptimize(store->getInt("coins"));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreCachedRead)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
