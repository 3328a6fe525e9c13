#pragma once
// A prop that spins about its own z axis: windmill sails, fans, a turning sign.
#include "engine/core/behaviour.h"

class RotateZ : public engine::Behaviour {
public:
    float speed = 50;  // degrees per second
    engine::Transform* myTransform = nullptr;

    void awake() override { myTransform = &transform(); }
    void update() override { myTransform->localEulerAngles.z += speed * world().time().deltaTime; }
};
