#include "engine/sdl/input_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/input/input_timeline.h"

namespace engine {

namespace {
constexpr float kStickDeadZone = 0.2f;

struct ButtonEntry {
    SDL_GameControllerButton sdl;
    int index;
};
// The numbering the game's joystick bindings use.
constexpr ButtonEntry kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, 0},           {SDL_CONTROLLER_BUTTON_B, 1},
    {SDL_CONTROLLER_BUTTON_X, 2},           {SDL_CONTROLLER_BUTTON_Y, 3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 6},   {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 7},
    {SDL_CONTROLLER_BUTTON_BACK, 8},        {SDL_CONTROLLER_BUTTON_START, 9},
    {SDL_CONTROLLER_BUTTON_GUIDE, 10},      {SDL_CONTROLLER_BUTTON_DPAD_UP, 11},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 12},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 13},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 14}, {SDL_CONTROLLER_BUTTON_MISC1, 15},
};
constexpr std::size_t kDpadLeft = 13, kDpadRight = 14;
}  // namespace

InputReader::InputReader() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

InputReader::~InputReader() = default;

std::string InputReader::keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

int InputReader::buttonIndex(SDL_GameControllerButton button) {
    for (const ButtonEntry& e : kButtons)
        if (e.sdl == button) return e.index;
    return -1;
}

void InputReader::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL))
        SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE);
    spdlog::info("game controller: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
    controllers_[id].reset(pad);
}

void InputReader::handle(const SDL_Event& e, int screenHeight) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (const std::string k = keyName(e.key.keysym.sym); keys_.insert(k).second) pressed_.insert(k);
            break;
        case SDL_KEYUP:
            if (const std::string k = keyName(e.key.keysym.sym); keys_.erase(k)) released_.insert(k);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !mouseHeld_) {
                mouseHeld_ = mousePressed_ = true;
                mouse_ = previousMouse_ = {static_cast<float>(e.button.x), static_cast<float>(screenHeight - e.button.y)};
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                mouseHeld_ = false;
                mouseReleased_ = true;
                mouse_ = {static_cast<float>(e.button.x), static_cast<float>(screenHeight - e.button.y)};
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseHeld_) mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(screenHeight - e.motion.y)};
            break;
        case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: controllers_.erase(e.cdevice.which); break;
        case SDL_WINDOWEVENT:
            // Keys held while the window loses focus would otherwise stay down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                released_.insert(keys_.begin(), keys_.end());
                keys_.clear();
            }
            break;
        default: break;
    }
}

const InputState& InputReader::snapshot() {
    InputState s;
    s.keys = keys_;
    s.keysDown = std::exchange(pressed_, {});
    s.keysUp = std::exchange(released_, {});

    if (mouseHeld_ || mouseReleased_) {
        Touch t;
        t.position = mouse_;
        t.delta = mousePressed_ ? glm::vec2(0.0f) : mouse_ - previousMouse_;
        t.phase = mousePressed_    ? TouchPhase::Began
                  : mouseReleased_ ? TouchPhase::Ended
                  : t.delta != glm::vec2(0.0f) ? TouchPhase::Moved
                                               : TouchPhase::Stationary;
        s.touches.push_back(t);
    }
    previousMouse_ = mouse_;
    mousePressed_ = mouseReleased_ = false;

    float stick = 0.0f;
    buttons_.fill(false);
    for (const auto& [id, pad] : controllers_) {
        SDL_GameController* p = pad.get();
        for (const ButtonEntry& b : kButtons)
            if (SDL_GameControllerGetButton(p, b.sdl)) buttons_[static_cast<std::size_t>(b.index)] = true;
        const float x = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        if (std::fabs(x) > kStickDeadZone && std::fabs(x) > std::fabs(stick)) stick = x;
        if (!s.hasAccelerometer && SDL_GameControllerIsSensorEnabled(p, SDL_SENSOR_ACCEL)) {
            float a[3] = {0, 0, 0};
            if (SDL_GameControllerGetSensorData(p, SDL_SENSOR_ACCEL, a, 3) == 0) {
                s.hasAccelerometer = true;
                s.acceleration = glm::vec3(a[0], a[1], a[2]) / SDL_STANDARD_GRAVITY;
            }
        }
    }
    s.buttons = buttons_;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        s.buttonsDown[i] = buttons_[i] && !previousButtons_[i];
        s.buttonsUp[i] = !buttons_[i] && previousButtons_[i];
    }
    previousButtons_ = buttons_;

    addKeyAliases(s, keys_);
    const float dpad = (buttons_[kDpadRight] ? 1.0f : 0.0f) - (buttons_[kDpadLeft] ? 1.0f : 0.0f);
    s.horizontalRaw = std::clamp(horizontalFromKeys(keys_) + stick + dpad, -1.0f, 1.0f);

    state_ = std::move(s);
    return state_;
}

}  // namespace engine
