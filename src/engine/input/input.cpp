/*
 * Keeps one process-wide input snapshot, which set() replaces and the getters read, and a smoothed
 * horizontal axis. The axis advances by one fixed step per set() call, not by elapsed time, so an
 * extra call moves it further. The two free functions edit only the snapshot given to them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace engine {

namespace {
InputState g_state;
float g_horizontal = 0.0f;
constexpr float kAxisSensitivity = 3.0f;
}  // namespace

void Input::set(const InputState& s) {
    g_state = s;
    const float target = std::clamp(s.horizontalRaw, -1.0f, 1.0f);
    // Reversing direction snaps through zero, as the engine's own axis does.
    if (target != 0 && g_horizontal != 0 && (target > 0) != (g_horizontal > 0)) g_horizontal = 0;
    const float step = kAxisSensitivity * Time::fixedStep;
    // Landing exactly on the target within one step keeps the axis from swinging around it. A
    // fixedStep of 0.02 would give steps of 0.06, and 0 to 1 would take 17 calls.
    if (std::fabs(target - g_horizontal) <= step)
        g_horizontal = target;
    else
        g_horizontal += target > g_horizontal ? step : -step;
}

void addKeyAliases(InputState& s, const std::set<std::string, std::less<>>& physical) {
    constexpr std::pair<std::string_view, std::string_view> kKeyAliases[] = {{"w", "up"}, {"s", "down"}};
    for (const auto& [from, to] : kKeyAliases) {
        const bool otherHeld = physical.contains(to);
        if (s.keys.contains(from)) s.keys.emplace(to);
        // Pressing W while the up arrow is already held is no new press of "up".
        if (s.keysDown.contains(from) && !otherHeld) s.keysDown.emplace(to);
        // Likewise "up" is released only when neither key holds it any longer.
        if (s.keysUp.contains(from) && !otherHeld && !s.keys.contains(to)) s.keysUp.emplace(to);
    }
}

InputState heldOnly(InputState s) {
    s.keysDown.clear();
    s.keysUp.clear();
    s.buttonsDown.fill(false);
    s.buttonsUp.fill(false);
    // Ended touches are dropped first, because the loop below would turn them back into resting
    // ones.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = glm::vec2(0.0f);
    }
    return s;
}

const InputState& Input::state() { return g_state; }
bool Input::getKey(std::string_view k) { return g_state.keys.count(k) > 0; }
bool Input::getKeyDown(std::string_view k) { return g_state.keysDown.count(k) > 0; }
bool Input::getKeyUp(std::string_view k) { return g_state.keysUp.count(k) > 0; }
bool Input::getButton(int i) { return i >= 0 && i < 16 && g_state.buttons[i]; }
bool Input::getButtonDown(int i) { return i >= 0 && i < 16 && g_state.buttonsDown[i]; }
int Input::touchCount() { return static_cast<int>(g_state.touches.size()); }
// at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and throws
// too.
const Touch& Input::getTouch(int i) { return g_state.touches.at(static_cast<std::size_t>(i)); }
glm::vec3 Input::acceleration() { return g_state.acceleration; }
float Input::getAxis(std::string_view name) { return name == "Horizontal" ? g_horizontal : 0.0f; }
void Input::reset() {
    g_state = {};
    g_horizontal = 0;
}

Screen& Screen::current() {
    static Screen s;
    return s;
}

}  // namespace engine
