/*
 * Prepares a world for tests of single screens without loading a run scene. The constructor clears
 * class-wide state, opens the profile store, starts the services and then adds the data, missions
 * and racing components; a test fills in GameController's figures and creates the screen it wants.
 * As the figures, win flags and run choices are static, the destructor sets them back too, so that
 * they do not carry over into the next test.
 */
#pragma once
// A run scene's screens on a real profile (SQLite in a temp folder): player data, a race
// catalogue of one map, the English terms, and the run's final figures cleared.
#include <gtest/gtest.h>

#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "online/multi_player_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/racing_ui_controller.h"
#include "services/achievements.h"
#include "services/facades/manager_ads.h"
#include "support/services_start.h"
#include "support/temp_dir.h"

// dir is declared before world and so is destroyed after it. data, racing and missions point to
// components that belong to objects of the world; they are not owned here and are valid once the
// constructor has run.
struct RunScreensTest : ::testing::Test {
    test::TempDir dir;
    engine::World world;
    DataController* data = nullptr;
    RacingController* racing = nullptr;
    MissionsManager* missions = nullptr;  // the game's ladder of 100 missions

    RunScreensTest() {
        engine::data::setDataDir({});
        engine::Localization::instance().setLanguage("English");
        engine::Platform::reset();
        engine::Platform::current().gameService.signIn({});
        // The store is put in place before the services and DataController are created, so that
        // they find this test's own profile file.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        test::startServices(world, true);
        DataController::resetClassState();
        GameController::resetProperties();
        clearFinals();
        Achievements::pendingAchievements.clear();
        ManagerAds::lastAdvertTime = -ManagerAds::intervalAdvert;  // an interstitial is due
        RacingUIController::isWin = RacingUIController::isBonusWin = false;
        MultiPlayerUIController::isWin = false;
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        ApplicationController::setCurrentLevelType(LevelType::Village);
        ApplicationController::currentWeatherType = WeatherType::Day;
        ApplicationController::currentLaneType = LaneType::Oneway;

        data = &world.createObject("data")->addComponent<DataController>();
        missions = &world.createObject("missions")->addComponent<MissionsManager>();
        // Created inactive, so that the component gets its catalogue before it is activated;
        // setCurrentMap follows once there is a map to choose.
        engine::Object* catalogue = world.createObject("racing", nullptr, false);
        racing = &catalogue->addComponent<RacingController>();
        RaceCatalogue races;
        Maps map;
        map.name = "village";
        map.levelType = LevelType::Village;
        // Each id equals the race's index, and the prizes rise with it: race 0 pays 1000 coins and
        // 100 XP, race 3 pays 4000 and 400. A test can tell from the amount which race was paid.
        for (int i = 0; i < 4; ++i) {
            RaceData race;
            race.id = i;
            race.prizeCoin = 1000 * (i + 1);
            race.prizeXP = 100 * (i + 1);
            map.races.push_back(race);
        }
        races.maps.push_back(map);
        RaceData daily;
        daily.id = 0;
        daily.racingType = RacingType::DailyRacing;
        daily.prizeCoin = 700;
        daily.prizeXP = 70;
        races.dailyRaces.push_back(daily);
        racing->setCatalogue(races);
        catalogue->setActive(true);
        racing->setCurrentMap(0);
        world.frame(1 / 60.0f);
    }

    ~RunScreensTest() override {
        GameController::customizedGame = false;
        GameController::parts = {};
        clearFinals();
        ApplicationController::setCurrentGameType(GameType::Racing);
        ApplicationController::currentWeatherType = WeatherType::Day;
        ApplicationController::currentLaneType = LaneType::Oneway;
        RacingUIController::isWin = RacingUIController::isBonusWin = false;
        MultiPlayerUIController::isWin = false;
        DataController::resetClassState();
        // Lets go of the profile file while the temp folder still exists: members, dir among them,
        // are destroyed after this body has finished.
        engine::KeyValueStore::setCurrent(nullptr);
        engine::Platform::reset();
    }

    // Runs at both ends of a test. The multiplier's neutral value is 1, not 0, and carController
    // is dropped because a test may have pointed it at a bike owned by its world.
    static void clearFinals() {
        using GC = GameController;
        GC::finalScore = GC::finalDistance = GC::finalMaxSpeed = 0;
        GC::finalHighspeedDuration = GC::finalFrontliftDuration = GC::finalWrongLaneDuration = 0;
        GC::finalNearPassCount = GC::finalEliminatedPolice = GC::finalXP = 0;
        GC::maxScoreMultiplier = 1;
        GC::carController = nullptr;
    }

    // Refers to the controller's own map, not to the local one the constructor built, so changes
    // made through it reach the catalogue in use. Needs a catalogue with at least one map.
    Maps& map() { return racing->maps.front(); }
};
