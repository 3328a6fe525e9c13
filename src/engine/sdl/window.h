#pragma once
// The game window with its accelerated (or fallback) renderer.
#include <optional>

#include <SDL2/SDL.h>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// A window size that fits the usable area (w, h) of the display, keeping its aspect.
void fitWindowSize(int& width, int& height, int usableWidth, int usableHeight);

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
    bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    // Fills the display, or goes back to the window it was.
    void setFullscreen(bool on);
    // The desktop's screen saver stays off while on is set.
    void keepScreenOn(bool on);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<bool> screenKeptOn_;  // none until the game first says (SDL starts with it off)
    SDL_Rect windowed_{};               // where the window was before it went fullscreen
};

}  // namespace engine
