#pragma once
// The garage's orbit camera: one finger turns the view round the bike, two fingers pinch to
// zoom, and the turn coasts and slows down after the finger lifts.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class GarageCameraController : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;  // the point orbited
    glm::vec3 cursorVelocity{0.0f};       // degrees per second: x yaw, y pitch; z is added to the zoom once
    glm::vec3 cursorSpeed{1.0f, 1.0f, 1.0f};
    engine::Transform* _transform = nullptr;
    float targetDistance = 5;
    float distance = 5;
    float minDistance = 3;
    float maxDistance = 8;
    float zoomSpeed = 10;
    float _pinchDist = 0;
    glm::vec2 dampening{3.0f, 3.0f};

    static GarageCameraController* instance();
    void displayFlag() {}
    void hideFlag() {}

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    // One step of the orbit with frame time dt (lateUpdate calls it with the frame's).
    void orbit(float dt);

private:
    static inline GarageCameraController* _instance = nullptr;
};
