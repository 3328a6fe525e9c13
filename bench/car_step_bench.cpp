/*
 * Times the player's bike step alone: a bike is put together from bare objects, given a gear table
 * and a speed, and stepped by direct UpdatePlayer calls, without a world frame. Gas and steering
 * reach it through InputController's static state, which the whole process shares.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"

namespace {

// One step of the player's bike with its pose transforms, riding with gas and steering.
void BM_CarStep(benchmark::State& state) {
    engine::World world;
    auto* bike = world.createObject("bike");
    auto& car = bike->addComponent<CarController>();
    car.bodyTransform = &bike->createChild("body")->transform;
    car.pivotOrbit = &bike->createChild("pivot")->transform;
    car.steeringTransform = &bike->createChild("bar")->transform;
    car.shadowGameTransform = &bike->createChild("shadow")->transform;
    car.tires = {&bike->createChild("front")->transform, &bike->createChild("rear")->transform};
    car.frontLiftCurve.keys = {{0, 0}, {1, 1}};
    car.stats.maxEngineGear = 5;
    car.stats.upgradedMaxSpeed = 220;
    car.buildGearTable();
    // speedAtGears is read only after buildGearTable, which in turn comes after the stats are set.
    car.baseSpeed = car.speedAtGears[1];
    car.currentSpeed = 150;
    car.currentGear = 4;
    InputController::isGasPressed = true;
    int frame = 0;
    for (auto _ : state) {
        // Steps 0 to 59 steer one way and 60 to 119 the other, one ridden second each.
        InputController::steeringAngle = (frame++ % 120) < 60 ? 0.4f : -0.4f;
        car.UpdatePlayer(1 / 60.0f, 1 / 60.0f, 1);
        benchmark::DoNotOptimize(car.currentSpeed);
        // Keeps the position bounded, however many iterations the library picks.
        if (car.transform().localPosition.z > 5000) car.transform().localPosition.z = 0;
    }
    // The held gas would otherwise carry over into the next benchmark.
    InputController::ResetControls();
}
BENCHMARK(BM_CarStep);

}  // namespace
