#pragma once
// A run scene with its real content: profile in memory, catalogues, bike templates, traffic.
// Tear-down returns every piece of class-wide state a run touches.
#include <gtest/gtest.h>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "riding/traffic_content.h"
#include "runs/game_controller.h"
#include "runs/run_scenes.h"
#include "services/process_state.h"
#include "support/services_start.h"

struct RunSceneTest : ::testing::Test {
    static constexpr float kFrame = 1 / 60.0f;
    engine::World world;

    RunSceneTest() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        engine::Platform::reset();
        // The game's one generator as a fresh process has it: what a test rides must not hang on
        // how many numbers the tests before it drew.
        engine::Random::initState(engine::Random::kStartSeed);
        DataController::resetClassState();
        MultiplayerConnection::resetClassState();
        loadRunContent();
        loadTrafficContent();
        BikeCatalogue::setCurrent(BikeCatalogue::load());
        registerBikeTemplates();
        engine::Localization::instance().setLanguage("English");
    }
    ~RunSceneTest() override {
        GameController::parts = {};
        GameController::carController = nullptr;
        world.time().timeScale = 1;
        ApplicationController::setCurrentGameType(GameType::Racing);
        ApplicationController::currentLaneType = LaneType::Oneway;
        MultiplayerConnection::resetClassState();
        engine::Resources::clear();
        engine::Scenes::clear();
        DataController::resetClassState();
        Orvantis::resetProcessState();
    }

    // Loads the scene, stores the run's choices on a catalogue bike (the first one unless
    // named), runs the scene start.
    void loadRun(const std::string& scene, GameType type, LaneType lane = LaneType::Oneway,
                 const std::string& model = {}) {
        if (world.sceneName().empty()) test::startServices(world, true);
        world.loadSceneNow(scene);
        DataController::instance()->setSelectedGameType(type);
        DataController::instance()->setSelectedLaneType(lane);
        DataController::instance()->setLastSelectedCarModel(model.empty() ? BikeCatalogue::current().cars.front().model
                                                                          : model);
        world.frame(kFrame);
    }
    // The shipped race catalogue, on the first map's first race.
    RacingController& addRaceCatalogue() {
        engine::Object* holder = world.createObject("RacingController", nullptr, false);
        auto& racing = holder->addComponent<RacingController>();
        racing.setCatalogue(RacingController::load());
        holder->setActive(true);
        holder->keepAcrossLoads();
        return racing;
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }
};
