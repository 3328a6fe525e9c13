#pragma once
// A cockpit rig with a steering wheel and two needles, on the run's player bike: the rig
// stays level while the bike leans, the wheel turns with the steering input and the needles
// follow speed and revolutions through their curves.
#include <string>

#include "engine/core/behaviour.h"
#include "riding/float_curve.h"

class CarController;

class CockpitController : public engine::Behaviour {
public:
    std::string driverPrefab;  // template path of the driver placed at the wheel
    engine::Transform* wheelTransform = nullptr;
    CarController* carController = nullptr;
    engine::Transform* pinForSpeed = nullptr;
    engine::Transform* pinForRPM = nullptr;
    FloatCurve curveForSpeed, curveForRPM;  // value -> needle angle in degrees

    void start() override;
    void update() override;
};

// Places a driver's arms on the cockpit's "locator_left" and "locator_right" points.
class DriverController : public engine::Behaviour {
public:
    engine::Transform* leftArmTransform = nullptr;
    engine::Transform* rightArmTransform = nullptr;

    void start() override;
};
