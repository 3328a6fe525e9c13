#include "riding/garage_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "menus/garage/garage_controller.h"

namespace {
float blend(float a, float b, float w) { return a + (b - a) * std::clamp(w, 0.0f, 1.0f); }
}  // namespace

GarageCameraController* GarageCameraController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<GarageCameraController>(true);
    return _instance;
}

void GarageCameraController::awake() {
    _instance = this;
    _transform = &transform();
}

void GarageCameraController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void GarageCameraController::lateUpdate() { orbit(world().time().deltaTime); }

void GarageCameraController::orbit(float dt) {
    if (!_transform || !target) return;
    // Touches, unless an item list is being dragged.
    if (!GarageController::isScrollerDragging) {
        const int touches = engine::Input::touchCount();
        if (touches == 1) {
            const glm::vec2 move = engine::Input::getTouch(0).delta;
            cursorVelocity.x += move.x * cursorSpeed.x * 0.4f;
            cursorVelocity.y -= move.y * cursorSpeed.y * 0.4f;
        } else if (touches == 2) {
            const float d = glm::distance(engine::Input::getTouch(0).position, engine::Input::getTouch(1).position);
            if (_pinchDist != 0) targetDistance += (_pinchDist - d) * 0.01f * cursorSpeed.z;
            _pinchDist = d;
            targetDistance = std::clamp(targetDistance, minDistance, maxDistance);
        } else {
            _pinchDist = 0;
        }
    }
    // Yaw about the world's vertical; a pitch step that would leave (0, 60) is dropped whole.
    glm::vec3 euler = _transform->localEulerAngles;
    euler.y += cursorVelocity.x * dt;
    const float pitch = euler.x + cursorVelocity.y * dt;
    if (pitch > 0 && pitch < 60) euler.x = pitch;
    _transform->localEulerAngles = euler;
    // Zoom eases towards its target; the turn slows down by itself.
    targetDistance = std::clamp(targetDistance + cursorVelocity.z, minDistance, maxDistance);
    distance = blend(distance, targetDistance, zoomSpeed * dt);
    cursorVelocity.x = blend(cursorVelocity.x, 0, dampening.x * dt);
    cursorVelocity.y = blend(cursorVelocity.y, 0, dampening.y * dt);
    // A little further away when the bike is seen from the side.
    const glm::vec3 f = _transform->forward();
    const float k = std::cos(std::abs(f.x) * glm::pi<float>());
    _transform->localPosition =
        target->position() + _transform->localRotation() * glm::vec3(0, 0, (k - 1) * 0.2f - distance);
    // A wheel's zoom counts once.
    cursorVelocity.z = 0;
}
