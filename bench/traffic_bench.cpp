#include <benchmark/benchmark.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_content.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"

namespace {

// One frame of a free ride: the spawner and 40 vehicles on the road around a bike at 100 km/h.
void BM_TrafficFrame40Vehicles(benchmark::State& state) {
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
    DataController::resetClassState();
    const TrafficContent content = TrafficContent::load();
    registerTraffic(content);
    {
        engine::World world;
        world.createObject("DataController")->addComponent<DataController>();
        DataController::setQualityLevel(2);  // wheels, body height and roll: the full step
        auto& bike = world.createObject("bike")->addComponent<CarController>();
        bike.setEnabled(false);
        bike.currentSpeed = 100;
        GameController::carController = &bike;
        GameController::setGameStatus(GameStatus::INGAME);
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        engine::Object* o = world.createObject("TrafficController", nullptr, false);
        auto& traffic = o->addComponent<TrafficController>();
        for (TrafficCar car : content.trafficCars) {
            car.count *= 3;  // enough idle vehicles to keep 40 on the road
            traffic.trafficCars.push_back(car);
        }
        o->setActive(true);
        world.frame(1 / 60.0f);
        traffic.currentSpawnDistance = 20;
        for (int i = 0; static_cast<int>(traffic.activeAI.size()) < 40 && !traffic.usableTrafficAI.empty(); ++i)
            traffic.placeCar(*traffic.usableTrafficAI.back(), i % 4, -80.0f + 9.0f * static_cast<float>(i));
        for (auto _ : state) {
            bike.transform().localPosition.z += CarController::speedFactor * bike.currentSpeed / 60.0f;
            world.frame(1 / 60.0f);
        }
        state.counters["onRoad"] = static_cast<double>(traffic.activeAI.size());
        GameController::carController = nullptr;
    }
    engine::KeyValueStore::setCurrent(nullptr);
}
BENCHMARK(BM_TrafficFrame40Vehicles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
