#include "engine/sdl/camera_render.h"

#include <cstring>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/scene/render_texture.h"
#include "engine/sdl/offscreen_surface.h"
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
        SDL_RenderFlush(surface.renderer());
        SDL_Surface* s = surface.surface();
        const std::size_t row = static_cast<std::size_t>(texture.width) * 4;
        texture.pixels.resize(row * static_cast<std::size_t>(texture.height));
        for (int y = 0; y < texture.height; ++y)
            std::memcpy(texture.pixels.data() + row * static_cast<std::size_t>(y),
                        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, row);
    } catch (const std::runtime_error& e) {
        spdlog::error("cannot render into {}: {}", texture.name, e.what());
        return false;
    }
    return true;
}

}  // namespace engine
