#pragma once
// The menu scene "mainmenu" as the game builds it, over a profile in memory. Tear-down returns
// every piece of class-wide state the menu touches.
#include <gtest/gtest.h>

#include <string>

#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/menu_sound_controller.h"
#include "core/racing_controller.h"
#include "core/store_data.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/scene/audio_source.h"
#include "engine/store/key_value_store.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/menu_scene.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "runs/run_scenes.h"
#include "services/facades/manager_ads.h"

struct MenuSceneTest : ::testing::Test {
    static constexpr float kFrame = 1 / 60.0f;
    RaceCatalogue races;
    engine::World world;

    MenuSceneTest() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        engine::Platform::reset();
        // The game's one generator as a fresh process has it: what a test rides must not hang on
        // how many numbers the tests before it drew.
        engine::Random::initState(engine::Random::kStartSeed);
        resetClassState();
        loadRunContent();
        BikeCatalogue::setCurrent(BikeCatalogue::load());
        registerBikeTemplates();  // the garage shows a real bike
        StoreData::setCurrent(StoreData::load());
        races = RacingController::load();
        registerMenuScene(races);
        engine::Localization::instance().setLanguage("English");
        engine::Screen::current() = {};
    }
    ~MenuSceneTest() override {
        engine::Input::reset();
        engine::Scenes::clear();
        resetClassState();
    }
    static void resetClassState() {
        DataController::resetClassState();
        ApplicationController::resetClassState();
        MenuController::resetClassState();
        MultiplayerConnection::resetClassState();
        ManagerAds::hasInit = false;
    }

    engine::KeyValueStore& prefs() { return engine::KeyValueStore::current(); }
    // A player who has a name and a bike lands on the home screen.
    void knownPlayer() {
        prefs().setString("name", "Rider");
        prefs().setString("lastSelectedCarModel", BikeCatalogue::current().cars.front().model);
        prefs().setBool("trainingScenario", false);  // the coach's first lesson is behind them
    }
    void openMenu() {
        world.loadSceneNow(kMenuSceneName);
        world.frame(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    void pressBack() {
        engine::InputState s;
        s.keysDown.insert("escape");
        engine::Input::set(s);
        world.frame(kFrame);
        engine::Input::set({});
    }
    // Times the interface sound of that type has been played.
    static long plays(AudioType type) {
        MenuSoundController* sound = MenuSoundController::instance();
        if (!sound || !sound->audioList.contains(type)) return 0;
        long n = 0;
        for (const engine::AudioSource* s : sound->audioList.at(type)->sources) n += s->playCount;
        return n;
    }
    static std::string text(const std::string& term) { return engine::Localization::instance().get(term); }
};
