#pragma once
// Bikes built from the shipped templates and catalogue, with the player data on a real
// store in a temp folder.
#include <gtest/gtest.h>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/scene/material.h"
#include "engine/scene/shader_globals.h"
#include "engine/store/key_value_store.h"
#include "ride_state.h"
#include "riding/bike_templates.h"
#include "riding/car_controller.h"
#include "support/temp_dir.h"

class LookFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        BikeCatalogue::setCurrent(BikeCatalogue::load());
        registerBikeTemplates();
    }
    void SetUp() override {
        player = &world.createObject("data")->addComponent<DataController>();
        DataController::setQualityLevel(2);
        engine::ShaderGlobals::current().floats.clear();
        ApplicationController::currentWeatherType = WeatherType::Day;
    }

    static const CarData& bike(std::size_t i) { return BikeCatalogue::current().cars.at(i); }
    static const CarData& starter() { return bike(0); }

    // The material of the first box on the named object of a bike.
    static engine::Material* materialOn(CarController& car, std::string_view objectName) {
        std::vector<engine::MeshMaterials*> all;
        car.object().getComponentsInChildren(all, true);
        for (auto* slot : all)
            if (slot->object().name == objectName && !slot->materials.empty()) return slot->materials.front().get();
        return nullptr;
    }

    // The profile lives until the world with its player data is gone.
    struct ProfileStore {
        explicit ProfileStore(const test::TempDir& dir) {
            DataController::resetClassState();
            engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        }
        ~ProfileStore() {
            engine::KeyValueStore::setCurrent(nullptr);
            DataController::resetClassState();
        }
        ProfileStore(const ProfileStore&) = delete;
        ProfileStore& operator=(const ProfileStore&) = delete;
    };

    test::TempDir dir;
    ProfileStore store{dir};
    engine::World world;
    RideState rideState;
    DataController* player = nullptr;
};
