#pragma once
// One frame of steering in each control mode (dt = scaled frame time).
#include <algorithm>

namespace steering {

// Moves v towards target by at most step without passing it.
inline float approach(float v, float target, float step) {
    return v < target ? std::min(v + step, target) : std::max(v - step, target);
}
inline float blend(float a, float b, float w) { return a + (b - a) * std::clamp(w, 0.0f, 1.0f); }

inline float gyroTarget(float accelerationX, float sensitivity) {
    return std::clamp(accelerationX * sensitivity * 0.6f, -1.0f, 1.0f);
}
inline float gyro(float angle, float target, float dt) { return blend(angle, target, 20.0f * dt); }

// The wheel, while it is not held, springs back to the centre.
inline float wheelReturn(float angle, float dt) { return approach(angle, 0.0f, 5.0f * dt); }
inline float wheelDrag(float angle, float sensitivity, float dxPixels, float screenWidth) {
    if (screenWidth <= 0.0f) return angle;
    return std::clamp(angle + sensitivity * 2.0f * dxPixels / screenWidth, -1.0f, 1.0f);
}

// The buttons ramp a target (left wins when both are held); the angle follows it.
inline float buttonsTarget(float temp, bool left, bool right, float sensitivity, float dt) {
    if (left) return approach(temp, -1.0f, sensitivity * dt);
    if (right) return approach(temp, 1.0f, sensitivity * dt);
    return approach(temp, 0.0f, 5.0f * sensitivity * dt);
}
inline float buttons(float angle, float temp, float sensitivity, float dt) {
    return blend(angle, temp, sensitivity * dt);
}

inline float joystick(float angle, float axis, float sensitivity, float dt) {
    return blend(angle, axis, 2.0f * sensitivity * dt);
}

}  // namespace steering
