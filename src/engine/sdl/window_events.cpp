/*
 * Drains the SDL event queue on each poll and routes what it finds in a fixed order. The switch
 * first deals with closing, pause, focus, the fullscreen keys and audio devices. The optional
 * filter then sees the event, and what it leaves goes to the input reader and, for the mouse, to
 * the interface.
 */
#include "engine/sdl/window_events.h"

#include <SDL2/SDL.h>

#include "engine/core/world.h"
#include "engine/sdl/audio_mixer.h"
#include "engine/sdl/input_reader.h"
#include "engine/sdl/window.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
// Key repeats are refused, since holding the key would otherwise flip the window back and forth.
// KMOD_ALT matches either Alt key.
bool fullscreenKey(const SDL_KeyboardEvent& k) {
    return !k.repeat && (k.keysym.sym == SDLK_F11 || (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT)));
}
}  // namespace

bool WindowEvents::poll(int screenHeight) {
    // A close only clears this flag; the loop keeps draining, so events queued behind it are still
    // handled.
    bool open = true;
    for (SDL_Event e; SDL_PollEvent(&e);) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) world_.applicationPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) world_.applicationPause(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world_.applicationFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world_.applicationFocus(false);
                break;
            case SDL_KEYDOWN:
                if (fullscreenKey(e.key)) toggleFullscreen();
                break;
            case SDL_AUDIODEVICEREMOVED:
                if (!e.adevice.iscapture) audio_.deviceRemoved(e.adevice.which);
                break;
            case SDL_AUDIODEVICEADDED:
                if (!e.adevice.iscapture) audio_.deviceAdded();
                break;
            default: break;
        }
        // A taken event skips both the input reader and the pointer, but the switch above has
        // already acted on it.
        if (filter_ && filter_->takes(e)) continue;
        input_.handle(e, screenHeight);
        pointer(e);
    }
    return open;
}

void WindowEvents::toggleFullscreen() { window_.setFullscreen(!window_.fullscreen()); }

// The mouse drives the interface as pointer 0 (top-left pixel coordinates, as the interface
// tree lays out; the input snapshot's touch has its origin bottom-left).
void WindowEvents::pointer(const SDL_Event& e) {
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
        pointers_.pointerDown(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
    else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
        pointers_.pointerUp(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
    else if (e.type == SDL_MOUSEWHEEL) {
        // The position is asked for here because x and y in a wheel event are scroll amounts.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // SDL negates the amounts of a flipped wheel, so y = -1 becomes 1 again here.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        pointers_.scroll({static_cast<float>(x), static_cast<float>(y)},
                         glm::vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip);
    } else if (e.type == SDL_MOUSEMOTION && pointers_.isPressed(0))
        pointers_.pointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
}

}  // namespace engine
