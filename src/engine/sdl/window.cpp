/*
 * Opens the window with its renderer and switches it between windowed and fullscreen. The
 * constructor shrinks the requested size to the display, creates the window, then the renderer,
 * and only then goes fullscreen, since that step needs both. setFullscreen remembers the windowed
 * place and size in windowed_ and puts them back on return.
 */
#include "engine/sdl/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/display_settings.h"

namespace engine {

void fitWindowSize(int& width, int& height, int usableWidth, int usableHeight) {
    // Sizes that are zero or negative leave width and height as they are.
    if (usableWidth <= 0 || usableHeight <= 0 || width <= 0 || height <= 0) return;
    // The smallest ratio wins, which keeps the proportions, and 1.0 prevents growing. 1600 x 1200
    // in 1600 x 900 gives 0.75, so 1200 x 900.
    const double scale =
        std::min({1.0, static_cast<double>(usableWidth) / width, static_cast<double>(usableHeight) / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

Window::Window(const WindowOptions& o) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE;
    int width = o.width, height = o.height;
    // If the bounds cannot be read, the requested size is used unchanged.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        fitWindowSize(width, height, usable.w, usable.h);
        if (width != o.width || height != o.height)
            spdlog::info("window {}x{} does not fit the display's {}x{}: {}x{}", o.width, o.height, usable.w, usable.h,
                         width, height);
    }
    window_ = SDL_CreateWindow("Lanesplit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) throw std::runtime_error(std::string("window: ") + SDL_GetError());
    // Asks for the display the window really opened on, so the window must exist first.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0)
        DisplaySettings::current().refreshRate = mode.refresh_rate;
    const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        spdlog::warn("no accelerated renderer ({}); using the software one", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        // A constructor that throws never runs the destructor, so the window is destroyed here.
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    spdlog::info("window {}x{} with the {} renderer", width, height, info.name);
    if (o.fullscreen) setFullscreen(true);
}

void Window::setFullscreen(bool on) {
    // Going fullscreen twice would otherwise overwrite the remembered windowed size with the
    // display's.
    if (on == fullscreen()) return;
    if (on) {
        // Must be read before the window is grown below.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        // SDL reports the display's size for a fullscreen window at once, but without a window
        // manager that honours fullscreen the window keeps its size and the game would draw a
        // display-sized picture into it. Grown to the display first, it is the size SDL says.
        if (SDL_Rect display; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("fullscreen: {}", SDL_GetError());
        return;
    }
    // A width of 0 means no windowed size was remembered.
    if (!on && windowed_.w > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    int width = 0, height = 0;
    size(width, height);
    spdlog::info("{} at {}x{}", on ? "fullscreen" : "windowed", width, height);
}

void Window::keepScreenOn(bool on) {
    // Acts and logs only on a change, so repeated calls with the same value cost nothing.
    if (on == screenKeptOn_) return;
    screenKeptOn_ = on;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    spdlog::info("screen saver {}", on ? "off" : "on");
}

Window::~Window() {
    // The renderer belongs to the window and goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Window::size(int& width, int& height) const {
    // The renderer's size is in pixels, which on high-density displays can differ from the
    // window's size; that one is only the fallback.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace engine
