#pragma once
// The nitro fire of one exhaust outlet.
#include "engine/core/behaviour.h"
#include "engine/scene/particle_system.h"

class ExhaustController : public engine::Behaviour {
public:
    engine::ParticleSystem* fire = nullptr;

    void TurnOn() {
        if (fire) fire->play();
    }
    void TurnOff() {
        if (fire) fire->stop();
    }
};
