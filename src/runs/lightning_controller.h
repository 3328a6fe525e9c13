#pragma once
// Lightning of a scene: every 5 to 10 s of game time a double flash of one of its flash
// objects and the race camera's flash, with thunder when sound effects are on.
#include <random>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
struct AudioSource;
}

class LightningController : public engine::Behaviour {
public:
    std::vector<engine::Object*> lightnings;
    std::vector<std::string> lightningSounds;  // thunder clips
    engine::AudioSource* myAudio = nullptr;

    void start() override;
    void Show();
    engine::Task ShowCoroutine();

private:
    void showAfterDelay();
    void flash(bool on);
    // Its own generator: the seeded one lays out the online traffic.
    std::minstd_rand random_{20240517u};
};
