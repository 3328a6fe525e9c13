/*
 * Converts between RGBA bytes or other layouts and the pixel layout shared by the textures and
 * surfaces.
 */
#include "engine/sdl/pixel_format.h"

#include <cstddef>
#include <vector>

namespace engine {

SDL_Texture* textureFromRgba(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<std::uint8_t> native(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The static texture takes data only in its own format, so the bytes are converted into a
    // temporary buffer first.
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, kPixelFormat, native.data(),
                          width * 4) != 0 ||
        SDL_UpdateTexture(texture, nullptr, native.data(), width * 4) != 0) {
        // Either failure frees the texture, so the caller gets a complete one, which it then owns,
        // or null.
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

bool readPixels(const SDL_Surface& surface, Uint32 format, std::uint8_t* out) {
    // The source steps by the surface's pitch, which may include padding; the output rows are
    // packed tightly.
    return SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, format, out,
                             surface.w * SDL_BYTESPERPIXEL(format)) == 0;
}

}  // namespace engine
