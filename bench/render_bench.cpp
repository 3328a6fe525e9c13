#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/test_scene.h"

namespace {

// One off-screen frame of the test scene with its interface at 1280x720 (goal: median under 8 ms).
void BM_OffscreenRenderTestScene(benchmark::State& state) {
    engine::World world;
    engine::buildTestScene(world);
    engine::OffscreenSurface surface(1280, 720);
    engine::SceneRenderer renderer;
    engine::InterfaceRenderer interface(surface.renderer());
    for (auto _ : state) {
        renderer.draw(surface.renderer(), 1280, 720, world, 1 / 60.0f);
        interface.draw(world);
        SDL_RenderFlush(surface.renderer());
    }
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangleCount());
}
BENCHMARK(BM_OffscreenRenderTestScene)->Unit(benchmark::kMillisecond);

}  // namespace
