#include "app/screenshot.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"

namespace app {

bool writeScreenshot(engine::World& world, engine::SceneRenderer& renderer, int width, int height,
                     const std::filesystem::path& file) {
    try {
        engine::OffscreenSurface surface(width, height);
        renderer.draw(surface.renderer(), width, height, world, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(world);
        if (!surface.savePng(file)) return false;
    } catch (const std::runtime_error& e) {
        spdlog::error("no screenshot: {}", e.what());
        return false;
    }
    spdlog::info("screenshot written to {}", file.string());
    return true;
}

}  // namespace app
