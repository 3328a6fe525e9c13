#pragma once
// The rider test scenes' rigs: a designer poses the rider on a bike without running the game.
// The rig sets the shader values a run scene would set, mounts a rider on every active bike of
// the scene in preview mode and hangs the main camera on the hood-camera mount. `Test` uses
// the bike's own biped set-up with the elbows bent towards goals under the handlebar; `Test1`
// a full-body solver whose body follows the bike's pelvis point.
#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class BipedIK;
class FullBodyBipedIK;
}  // namespace engine
class CarController;
class RiderController;

class Test : public engine::Behaviour {
public:
    std::string reflectionTexture;
    bool motorLights = true;
    bool trafficLights = false;
    float steeringAngle = 0;
    float currentSpeed = 0;
    CarController* currentCar = nullptr;
    engine::BipedIK* bipedIK = nullptr;
    RiderController* riderController = nullptr;

    void start() override;
    void update() override;
};

class Test1 : public engine::Behaviour {
public:
    std::string reflectionTexture;
    float steeringAngle = 0;
    float currentSpeed = 0;
    CarController* currentCar = nullptr;
    engine::FullBodyBipedIK* bipedIK = nullptr;
    RiderController* riderController = nullptr;

    void start() override;
    void update() override;
};
