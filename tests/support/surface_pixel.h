#pragma once
// One pixel of a drawn or loaded picture, in the surface's own pixel format.
#include <cstddef>
#include <cstring>
#include <string>

#include <SDL2/SDL_surface.h>

namespace test {

// The first byte of pixel (x, y); the offset is reckoned in ptrdiff_t, as a large picture needs.
inline const Uint8* pixelBytes(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch +
           static_cast<std::ptrdiff_t>(x) * s.format->BytesPerPixel;
}

inline SDL_Color pixelColor(const SDL_Surface& s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, pixelBytes(s, x, y), s.format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(v, s.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Every pixel's bytes, row after row, without the rows' padding: two pictures are the same
// when these are.
inline std::string surfaceBytes(const SDL_Surface& s) {
    std::string bytes;
    const auto row = static_cast<std::size_t>(s.w) * s.format->BytesPerPixel;
    for (int y = 0; y < s.h; ++y) bytes.append(reinterpret_cast<const char*>(pixelBytes(s, 0, y)), row);
    return bytes;
}

}  // namespace test
