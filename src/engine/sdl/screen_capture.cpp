/*
 * Renders the world and its interface into an off-screen surface of the current screen's size,
 * then copies the pixels out as packed RGB that can be written as a PNG. Failures handled here are
 * logged and returned as an empty optional or false.
 */
#include "engine/sdl/screen_capture.h"

#include <memory>
#include <stdexcept>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/input/input.h"
#include "engine/sdl/image_library.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/pixel_format.h"
#include "engine/sdl/scene_renderer.h"

namespace engine {

std::optional<Image> readScreen(World& world) {
    const Screen& screen = Screen::current();
    if (screen.width <= 0 || screen.height <= 0) {
        spdlog::error("no screen to read ({}x{})", screen.width, screen.height);
        return std::nullopt;
    }
    try {
        OffscreenSurface surface(screen.width, screen.height);
        SceneRenderer renderer(SceneRenderer::Keep::Nothing);
        renderer.draw(surface.renderer(), screen.width, screen.height, world, 0.0f);
        // Drawn second because the scene's draw clears the target.
        InterfaceRenderer(surface.renderer()).draw(world);
        // SDL may still hold queued draw commands; they must run before the surface's pixels are
        // read directly.
        SDL_RenderFlush(surface.renderer());
        Image image{screen.width, screen.height, {}};
        // Three bytes per pixel without row padding: 640 x 480 needs 921600. Widening first keeps
        // the product out of int.
        image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
        if (!readPixels(*surface.surface(), SDL_PIXELFORMAT_RGB24, image.rgb.data()))
            throw std::runtime_error(SDL_GetError());
        return image;
    } catch (const std::runtime_error& e) {
        spdlog::error("cannot read the screen: {}", e.what());
        return std::nullopt;
    }
}

bool writePng(const Image& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        spdlog::error("cannot write picture {}: the image has no pixels", file.string());
        return false;
    }
    // The surface borrows the image's pixels and does not free them, so the image must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()), image.width, image.height, 24,
                                           image.width * 3, SDL_PIXELFORMAT_RGB24),
        &SDL_FreeSurface);
    if (surface && savePng(surface.get(), file)) return true;
    spdlog::error("cannot write picture {}: {}", file.string(), SDL_GetError());
    // The error_code overload keeps a missing file from throwing.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return false;
}

}  // namespace engine
