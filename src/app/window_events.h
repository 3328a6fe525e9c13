#pragma once
// The window's events of one frame: closing, minimising (the application pause), resizing,
// the fullscreen toggle (F11 or Alt+Enter), audio devices and game controllers coming and
// going, and the keyboard, mouse and pads handed to the input reader and the interface.
namespace engine {
class AudioMixer;
class InputReader;
class Window;
class World;
namespace ui {
class EventSystem;
}
}  // namespace engine

union SDL_Event;

namespace app {

class WindowEvents {
public:
    WindowEvents(engine::Window& window, engine::World& world, engine::InputReader& input,
                 engine::ui::EventSystem& pointers, engine::AudioMixer& audio)
        : window_(window), world_(world), input_(input), pointers_(pointers), audio_(audio) {}

    // Handles every pending event; false once the window is closed.
    bool poll(int screenHeight);

private:
    void toggleFullscreen();
    void pointer(const SDL_Event& e);

    engine::Window& window_;
    engine::World& world_;
    engine::InputReader& input_;
    engine::ui::EventSystem& pointers_;
    engine::AudioMixer& audio_;
};

}  // namespace app
