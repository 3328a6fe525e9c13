/*
 * Draws one camera's view into a texture's pixels. Unusable textures are turned away first; then a
 * surface and renderer made for this call alone draw the world, and the result is read back as
 * RGBA bytes. Runtime errors end here as a log line and false.
 */
#include "engine/sdl/camera_render.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/scene/render_texture.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/pixel_format.h"
#include "engine/sdl/scene_renderer.h"

namespace engine {

bool renderCamera(World& world, const Camera& camera, RenderTexture& texture) {
    if (texture.released) {
        spdlog::error("render into released texture {}", texture.name);
        return false;
    }
    if (texture.width <= 0 || texture.height <= 0) {
        spdlog::error("render texture {} has no pixels ({}x{})", texture.name, texture.width, texture.height);
        return false;
    }
    try {
        OffscreenSurface surface(texture.width, texture.height);
        SceneRenderer renderer(SceneRenderer::Keep::Nothing);
        renderer.draw(surface.renderer(), texture.width, texture.height, world, 0.0f, &camera);
        // SDL may batch draw commands, so they are carried out before the pixels are read.
        SDL_RenderFlush(surface.renderer());
        // Four bytes a pixel: 256 x 256 takes 262144.
        texture.pixels.resize(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4);
        if (!readPixels(*surface.surface(), SDL_PIXELFORMAT_RGBA32, texture.pixels.data()))
            throw std::runtime_error(SDL_GetError());
    } catch (const std::runtime_error& e) {
        spdlog::error("cannot render into {}: {}", texture.name, e.what());
        return false;
    }
    return true;
}

}  // namespace engine
