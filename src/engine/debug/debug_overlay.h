#pragma once
// The debug console as a Dear ImGui window over the game: F1 shows and hides it; it lists the
// options of the platform's debug console under their categories, one button each. While it
// is open and the pointer or the keyboard is on it, the game does not see those events.
// Built only with the debug tools.
#include "engine/sdl/window_events.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class DebugConsole;

class DebugOverlay : public EventFilter {
public:
    DebugOverlay(SDL_Window* window, SDL_Renderer* renderer, DebugConsole& console);
    ~DebugOverlay() override;
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // True when the event was the console's (the game does not get it).
    bool takes(const SDL_Event& event) override;
    // Draws the console, when it is open, over what the renderer holds.
    void draw();

private:
    DebugConsole& console_;
};

}  // namespace engine
