#pragma once
// The per-frame input snapshot: filled by the window front end or a test script
// before each frame, read by the game during it.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};  // pixels, origin bottom-left
    glm::vec2 delta{0.0f};     // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    std::set<std::string, std::less<>> keys;      // held: "escape", "c", "space", "left shift", "up", ...
    std::set<std::string, std::less<>> keysDown;  // pressed this frame
    std::set<std::string, std::less<>> keysUp;    // released this frame
    std::vector<Touch> touches;
    glm::vec3 acceleration{0.0f};  // in g
    bool hasAccelerometer = false;
    std::array<bool, 16> buttons{};  // gamepad buttons held
    std::array<bool, 16> buttonsDown{};
    std::array<bool, 16> buttonsUp{};
    float horizontalRaw = 0.0f;  // -1..1 from keys or the gamepad stick
};

// W and S ride like the arrows, on the keyboard and in a recording alike (A and D steer through
// the axis). `physical` is the set of keys really held.
void addKeyAliases(InputState& s, const std::set<std::string, std::less<>>& physical);

// The snapshot for a further game step within one drawn frame: what is held stays held, but
// presses, releases and touch edges were already seen by the first step.
InputState heldOnly(InputState s);

class Input {
public:
    static void set(const InputState& s);  // also advances the smoothed axis
    static const InputState& state();
    static bool getKey(std::string_view key);
    static bool getKeyDown(std::string_view key);
    static bool getKeyUp(std::string_view key);
    static bool getButton(int i);
    static bool getButtonDown(int i);
    static int touchCount();
    static const Touch& getTouch(int i);
    static glm::vec3 acceleration();
    // "Horizontal": the raw value moved towards at 3 units/s, snapping through 0.
    static float getAxis(std::string_view name);
    static void reset();
};

// Screen size in pixels and the safe area for interface layout.
struct Screen {
    int width = 1280;
    int height = 720;
    int safeX = 0, safeY = 0, safeW = 1280, safeH = 720;
    static Screen& current();
};

}  // namespace engine
