/*
 * Turns SDL events and controller state into one InputState a frame. handle() gathers key, mouse,
 * wheel and finger events as they arrive; snapshot() then polls the controllers, builds the state
 * and clears what lasts a single frame. Touches come from one source at a time: two or more
 * fingers, else the mouse, else a pinch played by the wheel. Positions are in pixels with y
 * pointing up, while SDL's point down.
 */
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
    {SDL_CONTROLLER_BUTTON_A, 0},
    {SDL_CONTROLLER_BUTTON_B, 1},
    {SDL_CONTROLLER_BUTTON_X, 2},
    {SDL_CONTROLLER_BUTTON_Y, 3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 6},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 7},
    {SDL_CONTROLLER_BUTTON_BACK, 8},
    {SDL_CONTROLLER_BUTTON_START, 9},
    {SDL_CONTROLLER_BUTTON_GUIDE, 10},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 11},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 12},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 13},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 14},
    {SDL_CONTROLLER_BUTTON_MISC1, 15},
};
constexpr std::size_t kDpadLeft = 13, kDpadRight = 14;
constexpr float kPinchStart = 200.0f;  // pixels between the wheel's two fingers at first
constexpr float kPinchNotch = 24.0f;   // pixels one notch moves them
// Also keeps the distance above zero, which addTouches() reads as no pinch running: eight notches
// inwards from 200 would leave 8, and 20 is used.
constexpr float kPinchClosest = 20.0f;
constexpr int kPinchRestFrames = 12;  // the fingers lift this many frames after the last notch

// The order decides: a touch that began this frame is Began even if it also moved or ended.
TouchPhase phaseOf(bool began, bool ended, glm::vec2 delta) {
    return began                      ? TouchPhase::Began
           : ended                    ? TouchPhase::Ended
           : delta != glm::vec2(0.0f) ? TouchPhase::Moved
                                      : TouchPhase::Stationary;
}
}  // namespace

InputReader::InputReader() {
    // Without the controller subsystem there is nothing to list.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

InputReader::~InputReader() = default;

// Names are SDL's in lower case, so "Left Shift" becomes "left shift". The unsigned char matters
// because tolower() is undefined for negative values.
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
    // Stored by instance id, since a removal event carries that id and not the device index used
    // for opening.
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
            // Only a key that was not already down counts as pressed.
            if (const std::string k = keyName(e.key.keysym.sym); keys_.insert(k).second) pressed_.insert(k);
            break;
        case SDL_KEYUP:
            // A key that is not in keys_, such as one dropped on focus loss, reports no second
            // release.
            if (const std::string k = keyName(e.key.keysym.sym); keys_.erase(k)) released_.insert(k);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !mouseHeld_) {
                mouseHeld_ = mousePressed_ = true;
                // Both positions start at the click, so no jump from the last drag shows up as
                // movement. The y is flipped: 100 in a window 720 high becomes 620.
                mouse_ =
                    previousMouse_ = {static_cast<float>(e.button.x), static_cast<float>(screenHeight - e.button.y)};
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
            // Followed with the button up too, because the wheel's pinch is centred on it.
            pointer_ = {static_cast<float>(e.motion.x), static_cast<float>(screenHeight - e.motion.y)};
            if (mouseHeld_) mouse_ = pointer_;
            break;
        case SDL_MOUSEWHEEL:
            wheel_.notches += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        case SDL_FINGERDOWN:
            // Finger coordinates run from 0 to 1 across the window and become pixels only in
            // addTouches().
            fingers_[e.tfinger.fingerId] = Finger{{e.tfinger.x, e.tfinger.y}, {e.tfinger.x, e.tfinger.y}};
            break;
        case SDL_FINGERMOTION:
            if (auto f = fingers_.find(e.tfinger.fingerId); f != fingers_.end())
                f->second.at = {e.tfinger.x, e.tfinger.y};
            break;
        case SDL_FINGERUP:
            if (auto f = fingers_.find(e.tfinger.fingerId); f != fingers_.end()) {
                f->second.at = {e.tfinger.x, e.tfinger.y};
                // Only marked here; addTouches() reports the end and then erases the finger.
                f->second.ended = true;
            }
            break;
        // `which` is a device index in this event, but an instance id in the removal below.
        case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: controllers_.erase(e.cdevice.which); break;
        case SDL_WINDOWEVENT:
            // Keys held while the window loses focus would otherwise stay down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Each key lost this way still gets its release in the next snapshot.
                released_.insert(keys_.begin(), keys_.end());
                keys_.clear();
            }
            break;
        default: break;
    }
}

void InputReader::addTouches(InputState& s) {
    const Screen& screen = Screen::current();
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // Scales to pixels and flips y: 0.25 down a screen 800 high gives 600.
    const auto pixels = [&](glm::vec2 f) { return glm::vec2(f.x * size.x, (1.0f - f.y) * size.y); };
    if (fingers_.size() >= 2) {
        // A touch screen: every finger is a touch (the mouse SDL makes of the first one is not).
        int id = 0;
        for (auto& [fingerId, f] : fingers_) {
            Touch t;
            t.id = id++;
            t.position = pixels(f.at);
            // A lone finger goes through the mouse branch and keeps `began`, so when a second one
            // lands both start here with no movement.
            t.delta = f.began ? glm::vec2(0.0f) : t.position - pixels(f.previous);
            t.phase = phaseOf(f.began, f.ended, t.delta);
            s.touches.push_back(t);
            f.previous = f.at;
            f.began = false;
        }
    } else if (mouseHeld_ || mouseReleased_) {
        Touch t;
        t.position = mouse_;
        t.delta = mousePressed_ ? glm::vec2(0.0f) : mouse_ - previousMouse_;
        t.phase = phaseOf(mousePressed_, mouseReleased_, t.delta);
        s.touches.push_back(t);
    } else if (wheel_.notches != 0 || wheel_.apart > 0) {
        const bool began = wheel_.apart == 0;
        if (began) wheel_.apart = wheel_.previous = kPinchStart;
        // The fingers sit level on either side of the pointer, 100 pixels away each at the
        // starting distance of 200.
        const glm::vec2 half(wheel_.apart * 0.5f, 0.0f);
        // Each finger takes half of the change: one notch outwards goes from 200 to 224, so each
        // moves 12 pixels, in opposite directions.
        const glm::vec2 move((wheel_.apart - wheel_.previous) * 0.5f, 0.0f);
        // A new notch puts off the lift, so slow scrolling stays one pinch.
        const bool lifting = wheel_.notches == 0 && wheel_.restingFrames >= kPinchRestFrames;
        s.touches.push_back({0, pointer_ - half, -move, phaseOf(began, lifting, move)});
        s.touches.push_back({1, pointer_ + half, move, phaseOf(began, lifting, move)});
        // Saved before the distance changes, so the next frame's difference is exactly the notches
        // added below.
        wheel_.previous = wheel_.apart;
        // The notches turned show from the next frame on, so the first frame only sets the pinch.
        wheel_.apart = std::max(kPinchClosest, wheel_.apart + static_cast<float>(wheel_.notches) * kPinchNotch);
        wheel_.restingFrames = wheel_.notches != 0 ? 0 : wheel_.restingFrames + 1;
        if (lifting) wheel_ = {};
    }
    // Cleared whichever branch ran, so notches turned during a drag or a real touch do not start a
    // pinch afterwards.
    wheel_.notches = 0;
    std::erase_if(fingers_, [](const auto& f) { return f.second.ended; });
    previousMouse_ = mouse_;
    mousePressed_ = mouseReleased_ = false;
}

// Meant to be called once a frame: it uses up the presses, releases and notches gathered since the
// last call. The returned reference is to state_, which the next call overwrites.
const InputState& InputReader::snapshot() {
    InputState s;
    s.keys = keys_;
    s.keysDown = std::exchange(pressed_, {});
    s.keysUp = std::exchange(released_, {});

    addTouches(s);

    float stick = 0.0f;
    // Rebuilt from all controllers together, so a button counts as held while at least one pad
    // holds it.
    buttons_.fill(false);
    for (const auto& [id, pad] : controllers_) {
        SDL_GameController* p = pad.get();
        for (const ButtonEntry& b : kButtons)
            if (SDL_GameControllerGetButton(p, b.sdl)) buttons_[static_cast<std::size_t>(b.index)] = true;
        const float x = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        // The stick pushed furthest wins: -0.6 on one pad beats 0.4 on another, and 0.15 is
        // ignored as drift.
        if (std::fabs(x) > kStickDeadZone && std::fabs(x) > std::fabs(stick)) stick = x;
        // The first pad that delivers a reading supplies the acceleration.
        if (!s.hasAccelerometer && SDL_GameControllerIsSensorEnabled(p, SDL_SENSOR_ACCEL)) {
            float a[3] = {0, 0, 0};
            if (SDL_GameControllerGetSensorData(p, SDL_SENSOR_ACCEL, a, 3) == 0) {
                s.hasAccelerometer = true;
                // SDL reports metres per second squared; dividing gives multiples of gravity,
                // about 1 in length for a pad at rest.
                s.acceleration = glm::vec3(a[0], a[1], a[2]) / SDL_STANDARD_GRAVITY;
            }
        }
    }
    s.buttons = buttons_;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Edges come from comparing with the last snapshot, so a press and release between two
        // snapshots leaves no trace.
        s.buttonsDown[i] = buttons_[i] && !previousButtons_[i];
        s.buttonsUp[i] = !buttons_[i] && previousButtons_[i];
    }
    previousButtons_ = buttons_;

    addKeyAliases(s, keys_);
    // Left and right held together cancel out.
    const float dpad = (buttons_[kDpadRight] ? 1.0f : 0.0f) - (buttons_[kDpadLeft] ? 1.0f : 0.0f);
    // The sources add up before the limit: stick 0.7 with the pad's right gives 1.7, cut to 1.
    s.horizontalRaw = std::clamp(horizontalFromKeys(keys_) + stick + dpad, -1.0f, 1.0f);

    state_ = std::move(s);
    return state_;
}

}  // namespace engine
