/*
 * Makes PNG pictures by two routes: one draws the world again on an off-screen surface of the size
 * asked for, the other copies the pixels that the window's renderer already holds. Both return
 * false on failure and log the file on success.
 */
#include "app/screenshot.h"

#include <stdexcept>

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/sdl/image_library.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"

namespace app {

bool writeScreenshot(engine::World& world, engine::SceneRenderer& renderer, int width, int height,
                     const std::filesystem::path& file) {
    try {
        engine::OffscreenSurface surface(width, height);
        renderer.draw(surface.renderer(), width, height, world, 0.0f);
        // Drawn after the scene, so the interface lies on top of it.
        engine::InterfaceRenderer(surface.renderer()).draw(world);
        if (!surface.savePng(file)) return false;
    } catch (const std::runtime_error& e) {
        spdlog::error("no screenshot: {}", e.what());
        return false;
    }
    spdlog::info("screenshot written to {}", file.string());
    return true;
}

bool writeWindowScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    // The read-back fills the renderer's whole output, which changes the moment the window is
    // resized or goes fullscreen: the picture takes its size from there, never from the caller.
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        spdlog::error("no screenshot of the window: {}", SDL_GetError());
        return false;
    }
    // The surface has the same pixel format as the read-back asks for, so the rows can be written
    // straight into it; the unique_ptr frees it on every way out.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    // Tested from left to right: pixels are read only into an existing surface, and the file is
    // written only after a successful read.
    if (!surface ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0 ||
        !engine::savePng(surface.get(), file)) {
        spdlog::error("no screenshot of the window: {}", SDL_GetError());
        return false;
    }
    spdlog::info("screenshot of the window written to {}", file.string());
    return true;
}

}  // namespace app
