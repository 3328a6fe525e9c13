#pragma once
// The pixel layout of our surfaces and textures: the one SDL's software renderer blends on its
// fast paths (the text it renders comes in it too). Pictures held as RGBA bytes are converted
// only where they go up as a texture or come back from a surface.
#include <cstdint>

#include <SDL2/SDL.h>

namespace engine {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A static texture of `rgba` (width * height * 4 bytes, rows top first); null when SDL refuses.
SDL_Texture* textureFromRgba(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height);

// The pixels of a surface as `format` bytes (rows top first, no padding), into `out` of the
// right size; false when SDL cannot convert them.
bool readPixels(const SDL_Surface& surface, Uint32 format, std::uint8_t* out);

}  // namespace engine
