/*
 * Sets up the static game state and objects that traffic code reads, then lets a test put vehicles
 * exactly where it wants them. SetUp registers the templates under names that create()
 * instantiates into the matching idle pool, and place() moves such a vehicle onto the road. Tests
 * then call the traffic controller or a vehicle directly, so nothing depends on random spawning.
 */
#pragma once
// A run scene's traffic on a fresh in-memory profile: the bike at z = 0 in lane 2 at 100 km/h,
// a traffic object (inactive until a test resets it) and a few plain vehicle templates.
#include <gtest/gtest.h>
#include "career/missions_manager.h"

#include <string>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_content.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"

class TrafficTest : public ::testing::Test {
protected:
    engine::World world;
    DataController* data = nullptr;
    CarController* bike = nullptr;
    TrafficController* traffic = nullptr;

    // Each template is 4 long and 1.8 wide, which the distances in the tests build on. The level
    // tells the police grades apart.
    static VehicleTemplate vehicle(std::string name, AIType type, int level = 1) {
        VehicleTemplate t;
        t.name = std::move(name);
        t.type = type;
        t.level = level;
        t.minSpeed = 60;
        t.maxSpeed = 100;
        t.halfLength = 2;
        t.halfWidth = 0.9f;
        t.siren = type == AIType::POLICE;
        return t;
    }

    void SetUp() override {
        // The store and the cleared class state come before the DataController, so it starts on an
        // empty profile with nothing left from an earlier test.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        data = &world.createObject("DataController")->addComponent<DataController>();
        world.createObject("MissionsManager")->addComponent<MissionsManager>();
        bike = &world.createObject("bike")->addComponent<CarController>();
        bike->setEnabled(false);  // stays where a test puts it
        bike->currentSpeed = 100;
        bike->currentLaneIndex = 2;
        GameController::carController = bike;
        // These are statics that outlive a test, and some tests change them, so each set-up puts
        // them back.
        GameController::customizedGame = false;
        GameController::eliminatedPolice = 0;
        GameController::setGameStatus(GameStatus::INGAME);
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        ApplicationController::setCurrentLevelType(LevelType::Village);
        ApplicationController::currentLaneType = LaneType::Oneway;
        ApplicationController::currentWeatherType = WeatherType::Day;

        TrafficContent content;
        content.vehicles = {vehicle("test_car", AIType::NORMAL),        vehicle("test_sport", AIType::SPORT),
                            vehicle("test_police1", AIType::POLICE, 1), vehicle("test_police2", AIType::POLICE, 2),
                            vehicle("test_police3", AIType::POLICE, 3), vehicle("test_rival", AIType::RACER)};
        registerTraffic(content);
        // Created inactive so that its start-up does not fill the pools. A test that wants the
        // start-up activates the object and runs a frame.
        engine::Object* o = world.createObject("TrafficController", nullptr, false);
        traffic = &o->addComponent<TrafficController>();
        traffic->carController = bike;
    }
    void TearDown() override {
        // The static pointer would otherwise outlast the bike, which goes with the world.
        GameController::carController = nullptr;
        engine::KeyValueStore::setCurrent(nullptr);
    }

    void setNow(float t) { world.time().time = world.time().sceneTime = t; }

    // A new idle vehicle of the template, in its pool.
    AIController& create(const std::string& name) {
        engine::Object* o = engine::Resources::instantiate("Traffic/" + name, &traffic->object());
        auto* ai = o->getComponent<AIController>();
        // The link to the controller is made before setup() runs. Types without a pool of their
        // own go to the general traffic pool below.
        ai->trafficController = traffic;
        ai->setup();
        const AIType t = ai->type;
        (t == AIType::POLICE  ? traffic->usablePoliceAI
         : t == AIType::SPORT ? traffic->usableSportAI
         : t == AIType::RACER ? traffic->usableRacerAI
                              : traffic->usableTrafficAI)
            .push_back(ai);
        return *ai;
    }
    // A vehicle of the template on the road in the lane, at z, driving at the speed.
    AIController& place(const std::string& name, int lane, float z, float speed = 60) {
        AIController& ai = create(name);
        // placeCar takes a distance from the bike, not a world position: with the bike at -500, a
        // z of 20 is passed as 520.
        traffic->placeCar(ai, lane, z - bike->transform().localPosition.z);
        ai.positionZ = z;
        // Position and speeds are written after placeCar so that the test's values stand. An equal
        // target speed gives the vehicle no reason to speed up or slow down.
        ai.speed = ai.targetSpeed = speed;
        return ai;
    }
};
