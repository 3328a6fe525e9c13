#pragma once
// The intro's time limit: after a fixed time, or at once on Skip, it marks the intro as seen
// and goes on to the menu, whatever the cinematic is doing.
#include "engine/core/behaviour.h"

class IntroController : public engine::Behaviour {
public:
    static constexpr float kIntroSeconds = 15.0f;

    engine::Object* loading = nullptr;  // shown while the menu loads

    void Skip();
    void start() override;

private:
    engine::Task endIntro(float after);
};
