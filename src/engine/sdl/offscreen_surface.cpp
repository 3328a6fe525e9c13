/*
 * Pairs a memory surface with a software renderer that draws into it, and writes the result out as
 * a PNG.
 */
#include "engine/sdl/offscreen_surface.h"

#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/sdl/image_library.h"
#include "engine/sdl/pixel_format.h"

namespace engine {

OffscreenSurface::OffscreenSurface(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
    if (!surface_) throw std::runtime_error(std::string("off-screen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // A throwing constructor never reaches the destructor, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
}

OffscreenSurface::~OffscreenSurface() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool OffscreenSurface::savePng(const std::filesystem::path& file) const {
    // SDL may still hold queued draw commands; flushing puts them into the pixels before they are
    // saved.
    SDL_RenderFlush(renderer_);
    if (!engine::savePng(surface_, file)) {
        spdlog::error("cannot write picture {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
