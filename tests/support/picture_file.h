#pragma once
// Pictures a test draws: where they go (LANESPLIT_PICTURES keeps them for a look, else the
// test's own folder) and the written PNG read back, pixel by pixel.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL2/SDL_image.h>

#include "support/surface_pixel.h"

namespace test {

inline std::filesystem::path pictureFolder(const std::filesystem::path& fallback) {
    const char* keep = std::getenv("LANESPLIT_PICTURES");
    return keep ? std::filesystem::path(keep) : fallback;
}

// The file as RGBA32, rows top first; empty when it cannot be read.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    explicit operator bool() const { return surface_ != nullptr; }
    // Red, green and blue added up (0 black … 765 white).
    int brightness(int x, int y) const {
        const Uint8* p = pixel(x, y);
        return p[0] + p[1] + p[2];
    }
    bool same(int x, int y, int x2, int y2) const {
        const Uint8 *a = pixel(x, y), *b = pixel(x2, y2);
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    }

private:
    const Uint8* pixel(int x, int y) const { return pixelBytes(*surface_, x, y); }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, &SDL_FreeSurface};
};

}  // namespace test
