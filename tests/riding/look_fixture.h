#pragma once
// Bikes built from the shipped templates and catalogue, with test-owned neighbours.
#include <gtest/gtest.h>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/scene/material.h"
#include "engine/scene/shader_globals.h"
#include "fake_ride_hooks.h"
#include "riding/bike_templates.h"
#include "riding/car_controller.h"

struct LookHooks : FakeRideHooks {
    int quality = 2;
    bool keepRight = true;
    int qualityLevel() const override { return quality; }
    bool trafficDirRight() const override { return keepRight; }
};

class LookFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        BikeCatalogue::setCurrent(BikeCatalogue::load(engine::data::dataDir()));
        registerBikeTemplates();
    }
    void SetUp() override {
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

    engine::World world;
    LookHooks hooks;
};
