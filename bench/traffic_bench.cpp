#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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

// A free ride: the bike at 60 km/h among traffic at 50 to 100, 40 vehicles on the road.
struct TrafficScene {
    engine::World world;
    CarController* bike = nullptr;
    TrafficController* traffic = nullptr;
    std::vector<AIController*> vehicles;

    TrafficScene() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        const TrafficContent content = TrafficContent::load();
        registerTraffic(content);
        world.createObject("DataController")->addComponent<DataController>();
        DataController::setQualityLevel(2);  // wheels, body height and roll: the full step
        bike = &world.createObject("bike")->addComponent<CarController>();
        bike->setEnabled(false);
        bike->currentSpeed = 60;
        bike->stats.upgradedMaxSpeed = 450;
        GameController::carController = bike;
        GameController::setGameStatus(GameStatus::INGAME);
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        engine::Object* o = world.createObject("TrafficController", nullptr, false);
        traffic = &o->addComponent<TrafficController>();
        for (TrafficCar car : content.trafficCars) {
            car.count *= 2;  // idle vehicles enough to keep 40 on the road
            traffic->trafficCars.push_back(car);
        }
        o->setActive(true);
        world.frame(1 / 60.0f);
        traffic->currentSpawnDistance = 20;
        for (int i = 0; static_cast<int>(traffic->activeAI.size()) < 40 && !traffic->usableTrafficAI.empty(); ++i)
            traffic->placeCar(*traffic->usableTrafficAI.back(), i % 4, -80.0f + 9.0f * static_cast<float>(i));
        // The rest stay parked: with nothing left to spawn, the road holds those 40 and no more.
        traffic->usableTrafficAI.clear();
        traffic->usableSportAI.clear();
        traffic->usablePoliceAI.clear();
        for (const auto& child : o->children())
            if (auto* ai = child->getComponent<AIController>()) vehicles.push_back(ai);
    }
    ~TrafficScene() {
        GameController::carController = nullptr;
        engine::KeyValueStore::setCurrent(nullptr);
    }
    void moveBike() { bike->transform().localPosition.z += CarController::speedFactor * bike->currentSpeed / 60.0f; }
    // Vehicles that drift out of the band around the bike come round to its other end, before
    // the road would recycle them: the timed loop always has the whole traffic to step.
    void keepOnRoad() {
        const float bikeZ = bike->transform().localPosition.z;
        for (AIController* ai : vehicles) {
            if (!ai->isActive) continue;
            float& z = ai->transform().localPosition.z;
            if (z < bikeZ + kBandBehind) z += kBandLength;
            if (z > bikeZ + kBandBehind + kBandLength) z -= kBandLength;
        }
    }
    // Counts the vehicles on the road at every step of the timed loop.
    struct OnRoad {
        double sum = 0;
        std::size_t fewest = SIZE_MAX;
        long steps = 0;
        void add(std::size_t n) {
            sum += static_cast<double>(n);
            fewest = std::min(fewest, n);
            ++steps;
        }
        void report(benchmark::State& state) const {
            state.counters["onRoad"] = steps ? sum / static_cast<double>(steps) : 0.0;
            state.counters["onRoadFewest"] = steps ? static_cast<double>(fewest) : 0.0;
        }
    };
    static constexpr float kBandBehind = -80.0f;
    static constexpr float kBandLength = 360.0f;
};

// The traffic's own work in one frame: the spawner's step, every vehicle's per-frame and
// after-frame step (idle ones included).
void BM_TrafficFrame40Vehicles(benchmark::State& state) {
    TrafficScene scene;
    TrafficScene::OnRoad onRoad;
    engine::Time& time = scene.world.time();
    for (auto _ : state) {
        scene.moveBike();
        scene.keepOnRoad();
        time.advance(1 / 60.0f);
        scene.traffic->update();
        for (AIController* ai : scene.vehicles) ai->update();
        for (AIController* ai : scene.vehicles) ai->lateUpdate();
        onRoad.add(scene.traffic->activeAI.size());
    }
    onRoad.report(state);
}
BENCHMARK(BM_TrafficFrame40Vehicles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The same as a whole engine frame, with the engine's dispatch over every component.
void BM_TrafficWorldFrame40Vehicles(benchmark::State& state) {
    TrafficScene scene;
    TrafficScene::OnRoad onRoad;
    for (auto _ : state) {
        scene.moveBike();
        scene.keepOnRoad();
        scene.world.frame(1 / 60.0f);
        onRoad.add(scene.traffic->activeAI.size());
    }
    onRoad.report(state);
}
BENCHMARK(BM_TrafficWorldFrame40Vehicles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
