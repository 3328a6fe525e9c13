#pragma once
// A surface in our pixel layout with a software renderer: draws frames with no display at all.
#include <filesystem>

#include <SDL2/SDL.h>

namespace engine {

class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);  // throws std::runtime_error
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // False (and logged) when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
