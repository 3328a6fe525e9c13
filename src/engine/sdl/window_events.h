#pragma once
// The window's events of one frame: closing, minimising (the application pause), resizing,
// the fullscreen toggle (F11 or Alt+Enter), audio devices and game controllers coming and
// going, and the keyboard, mouse and pads handed to the input reader and the interface.
union SDL_Event;

namespace engine {

class AudioMixer;
class InputReader;
class Window;
class World;
namespace ui {
class EventSystem;
}

// Takes events before the game sees them (the debug console's overlay).
class EventFilter {
public:
    virtual ~EventFilter() = default;
    virtual bool takes(const SDL_Event& event) = 0;
};

class WindowEvents {
public:
    WindowEvents(Window& window, World& world, InputReader& input, ui::EventSystem& pointers, AudioMixer& audio)
        : window_(window), world_(world), input_(input), pointers_(pointers), audio_(audio) {}

    // Handles every pending event; false once the window is closed.
    bool poll(int screenHeight);
    void setFilter(EventFilter* filter) { filter_ = filter; }

private:
    void toggleFullscreen();
    void pointer(const SDL_Event& e);

    Window& window_;
    World& world_;
    InputReader& input_;
    ui::EventSystem& pointers_;
    AudioMixer& audio_;
    EventFilter* filter_ = nullptr;
};

}  // namespace engine
