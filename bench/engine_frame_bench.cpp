/*
 * Times the engine's per-frame cost of updating many behaviours, each on its own object and doing
 * a single addition.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

struct Trivial : engine::Behaviour {
    float acc = 0;
    void update() override { acc += world().time().deltaTime; }
};

// One engine frame with 1,000 live behaviours doing trivial work.
void BM_EngineFrame1000Behaviours(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) world.createObject("b")->addComponent<Trivial>();
    // Untimed, so work done only on a first frame stays out of the figures.
    world.frame(1 / 60.0f);
    for (auto _ : state) world.frame(1 / 60.0f);
}
BENCHMARK(BM_EngineFrame1000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
