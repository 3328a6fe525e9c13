#pragma once
// The game window with its accelerated (or fallback) renderer.
#include <SDL2/SDL.h>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    explicit Window(const WindowOptions& options);  // throws std::runtime_error
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    // Drawable size in pixels.
    void size(int& width, int& height) const;
    void present() const { SDL_RenderPresent(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
