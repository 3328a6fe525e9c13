#pragma once
// A train on a track beside the road: it waits its start delay, then runs from one end of the
// track to the other, again and again.
#include "engine/core/behaviour.h"

class LocomotiveController : public engine::Behaviour {
public:
    engine::Transform* startPos = nullptr;
    engine::Transform* endPos = nullptr;
    float speed = 1;  // units per second
    float startDelay = 0;
    bool move = false;
    engine::Transform* myTransform = nullptr;

    void StartMove() { move = true; }

    void start() override;
    void update() override;
};
