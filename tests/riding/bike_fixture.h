#pragma once
// One player's bike on the road with test-owned neighbours.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "ride_state.h"
#include "riding/car_controller.h"

class BikeFixture : public ::testing::Test {
protected:
    engine::World world;
    RideState rideState;
    CarController& car = world.createObject("bike")->addComponent<CarController>();

    // A bike of the given gears and top speed at the base speed of its table.
    void setUpBike(int gears, float top, float accelerationStat = 20.0f) {
        car.stats.maxEngineGear = gears;
        car.stats.upgradedMaxSpeed = top;
        car.stats.upgradedAcceleration = accelerationStat;
        car.buildGearTable();
        car.baseSpeed = car.speedAtGears[1];
        car.currentSpeed = car.baseSpeed;
    }
    void ride(float seconds, float fps) {
        const auto frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) car.UpdatePlayer(1.0f / fps, 1.0f / fps, 1.0f);
    }
    glm::vec3& position() { return car.transform().localPosition; }
};
