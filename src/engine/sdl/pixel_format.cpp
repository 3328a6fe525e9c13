#include "engine/sdl/pixel_format.h"

namespace engine {

SDL_Texture* textureFromRgba(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height) {
    // Converted straight into the texture's own pixels, with no copy between.
    SDL_Texture* texture = SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const bool converted =
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, kPixelFormat, pixels, pitch) == 0;
    SDL_UnlockTexture(texture);
    if (!converted) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

bool readPixels(const SDL_Surface& surface, Uint32 format, std::uint8_t* out) {
    return SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, format, out,
                             surface.w * SDL_BYTESPERPIXEL(format)) == 0;
}

}  // namespace engine
