#pragma once
// A world with the player data on a fresh SQLite profile in a temp folder.
#include <gtest/gtest.h>

#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "support/temp_dir.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        DataController::resetClassState();
        data = &world.createObject("DataController")->addComponent<DataController>();
    }
    void TearDown() override {
        BikeCatalogue::setCurrent({});
        engine::KeyValueStore::setCurrent(nullptr);
    }
    engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }

    test::TempDir dir;
    engine::World world;
    DataController* data = nullptr;
};

// A bike with the given price and one option of each kind.
inline CarData testBike(std::string model, int price) {
    CarData car;
    car.model = std::move(model);
    car.price = price;
    car.availableColors.resize(1);
    car.availableDecals.resize(1);
    car.availableTires.resize(1);
    return car;
}
