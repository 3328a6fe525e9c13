#pragma once
// The intro without a cinematic's own ending: it goes on to the menu after a fixed time, or
// at once on skip, and marks the intro as seen.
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
