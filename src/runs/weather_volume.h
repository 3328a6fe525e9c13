#pragma once
// What rain and snow share: a particle volume that sits 10 up and runs ahead of the player's
// bike by 10 plus 0.12 of its speed, its particles flying back towards the rider at a share
// of that speed, and the set-up that the first quality change may run early.
#include "engine/core/behaviour.h"

namespace engine {
struct ParticleSystem;
}
class CarController;

class WeatherVolume : public engine::Behaviour {
public:
    engine::Transform* myTransform = nullptr;
    engine::ParticleSystem* myParticleSystem = nullptr;
    CarController* carController = nullptr;

    void start() override { setUp(); }
    virtual void SetQuality(int level) = 0;

    // The volume's position for a bike at road position z riding at `speed` km/h.
    static glm::vec3 volumePosition(float z, float speed);

protected:
    // Runs once: own rotation none, own particles, the run's bike, the stored quality.
    void setUp();
    virtual void setUpMore() {}
    void follow(float speedShare);

private:
    bool setUp_ = false;
};
