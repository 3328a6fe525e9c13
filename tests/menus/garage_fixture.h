/*
 * Builds a complete garage for each test and tears it down again, keeping the profile in a file of
 * its own. The catalogue, templates and language are loaded once per suite; the profile store,
 * world and controllers are made anew in SetUp. A test normally calls start() to set the balance
 * and the owned bikes, shows the garage, then alternates clicks with frames. reopenProfile()
 * checks what was really stored by replacing the world and reading the file again.
 */
#pragma once
// The garage as the menu scene builds it, with the message box and the store, on a profile in
// a temp folder and the shipped catalogue and bike templates.
#include <gtest/gtest.h>

#include <optional>

#include "career/store_controller.h"
#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/scene/material.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/garage/garage_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "riding/car_controller.h"
#include "support/services_start.h"
#include "support/temp_dir.h"

class GarageFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        BikeCatalogue::setCurrent(BikeCatalogue::load());
        registerBikeTemplates();
        engine::Localization::instance().setLanguage("English");
    }
    void SetUp() override {
        DataController::resetClassState();
        ApplicationController::resetClassState();
        MultiplayerConnection::resetClassState();
        engine::Platform::reset();
        // The store is in place before the world and its controllers exist, so whatever they read
        // or write goes to this test's file.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        world.emplace();
        test::startServices(*world);
        data = &world->createObject("DataController")->addComponent<DataController>();
        PopupController::create(*world);
        store = &StoreController::create(*world);
        garage = &GarageController::create(*world);
    }
    void TearDown() override {
        // The world goes first, while its profile store is still current. The memory store then
        // takes over, so the current store no longer refers to a file in the folder about to be
        // removed.
        world.reset();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world->frame(engine::Time::fixedStep);
    }
    // The scene's first frame with this balance and these bikes owned.
    void start(int coins, std::initializer_list<std::size_t> owned = {}) {
        // Balance and purchases are set before the frame runs, so the garage's first update
        // already sees them.
        data->setCoins(coins);
        for (std::size_t i : owned) bike(i).setPurchased(true);
        frames();
    }
    static const CarData& bike(std::size_t i) { return BikeCatalogue::current().cars.at(i); }
    static std::size_t bikeCount() { return BikeCatalogue::current().cars.size(); }
    // Needs a bike on show, as currentCar is followed without a check.
    glm::vec4 paintOnShow() const { return garage->currentCar->bodyColorMat->color; }
    void click(const std::string& path) { engine::ui::click(*world, "GarageScreen/container/" + path); }
    // Reopens the profile file as the next start of the game would.
    void reopenProfile() {
        // World and class state are dropped before the file is opened again, so values cannot
        // survive in memory. Only data is set anew: store and garage belonged to the old world, so
        // a test that needs them creates them again.
        world.reset();
        DataController::resetClassState();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        world.emplace();
        test::startServices(*world);
        data = &world->createObject("DataController")->addComponent<DataController>();
    }

    // Declared before world and so destroyed after it; the folder outlasts anything that uses the
    // profile.
    test::TempDir dir;
    std::optional<engine::World> world;
    // This and the two pointers below refer to objects owned by the world and end with it.
    DataController* data = nullptr;
    StoreController* store = nullptr;
    GarageController* garage = nullptr;
};
