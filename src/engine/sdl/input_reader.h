#pragma once
// Turns SDL events into the per-frame input snapshot: keyboard, the mouse as one touch,
// fingers on a touch screen when two or more are down, the mouse wheel as a two-finger pinch,
// game controllers (buttons, left stick, accelerometer).
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <SDL2/SDL.h>

#include "engine/input/input.h"

namespace engine {

class InputReader {
public:
    InputReader();
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Called for every event of the frame, before snapshot().
    void handle(const SDL_Event& event, int screenHeight);
    // Builds the drawn frame's snapshot (edges since the last call); the frame loop hands it to
    // Input::set() for each game step.
    const InputState& snapshot();

    // "left shift", "escape", "a", ... from an SDL key code.
    static std::string keyName(SDL_Keycode key);
    // Our button number for an SDL controller button, or -1.
    static int buttonIndex(SDL_GameControllerButton button);

private:
    struct ControllerClose {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    void openController(int deviceIndex);
    void addTouches(InputState& s);

    struct Finger {
        glm::vec2 at{0.0f}, previous{0.0f};  // fractions of the window, origin top-left
        bool began = true, ended = false;
    };
    // The wheel pinches two fingers around the pointer: the first frame of a pinch only shows
    // them, each notch moves them apart (up) or together (down), and they lift once the wheel
    // has rested for a while.
    struct WheelPinch {
        float apart = 0;  // pixels between the two fingers; 0 = no pinch
        float previous = 0;
        int notches = 0;  // turned since the last snapshot
        int restingFrames = 0;
    };

    std::set<std::string, std::less<>> keys_, pressed_, released_;
    std::array<bool, 16> buttons_{}, previousButtons_{};
    bool mouseHeld_ = false, mouseReleased_ = false, mousePressed_ = false;
    glm::vec2 mouse_{0.0f}, previousMouse_{0.0f};
    glm::vec2 pointer_{0.0f};  // where the mouse is, held or not (bottom-left origin)
    std::map<SDL_FingerID, Finger> fingers_;
    WheelPinch wheel_;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, ControllerClose>> controllers_;
    InputState state_;
};

}  // namespace engine
