#pragma once
// A career race on the run scene as the game builds it, with the shipped race catalogue:
// pick a map and race, start it, and place the racers at chosen distances.
#include <gtest/gtest.h>

#include "core/racing_controller.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "run_scene_fixture.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/racing_ui_controller.h"

struct CareerRaceTest : RunSceneTest {
    RacingController* racing = nullptr;
    RacingUIController* hud = nullptr;

    ~CareerRaceTest() override {
        RacingUIController::isWin = false;
        RacingUIController::isBonusWin = false;
    }

    // Loads the level's run scene and starts race `raceIndex` of the map of `level`, of the
    // given racing type, until the countdown has gone.
    void startRace(LevelType level, int raceIndex, RacingType type = RacingType::NormalRacing, int bonusDay = 1) {
        world.loadSceneNow(runSceneName(level, WeatherType::Day));
        if (!racing) {  // kept across scene loads, like the game's
            engine::Object* holder = world.createObject("RacingController", nullptr, false);
            racing = &holder->addComponent<RacingController>();
            racing->setCatalogue(RacingController::load());
            holder->setActive(true);
        }
        for (std::size_t i = 0; i < racing->maps.size(); ++i)
            if (racing->maps[i].levelType == level) racing->setCurrentMap(static_cast<int>(i));
        racing->currentRacingType = type;
        racing->currentBonusDay = bonusDay;
        if (type == RacingType::NormalRacing) racing->currentMap()->currentRaceId = raceIndex;
        DataController& data = *DataController::instance();
        data.setSelectedGameType(GameType::Racing);
        data.setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
        ApplicationController::setCurrentLevelType(level);
        world.frame(kFrame);
        run(4.5f);  // the countdown, a second a step before a race
        hud = RacingUIController::instance();
        ASSERT_NE(hud, nullptr);
        ASSERT_EQ(GameController::gameStatus(), GameStatus::INGAME);
    }

    const RaceData& race() const { return hud->currentRace; }
    RacerCursor& racer(int i) { return hud->racerCursors.at(static_cast<std::size_t>(i)); }

    // Puts racer i (0 the player) at `km` from the start, whatever has been ridden so far.
    void place(int i, float km) {
        if (i == 0) {
            CarController& bike = *GameController::carController;
            bike.totalDistance = km * 1000.0f - bike.transform().localPosition.z;
        } else {
            AIController* ai = racer(i).aiController;
            ASSERT_NE(ai, nullptr) << "racer " << i << " has no vehicle on the road";
            ai->totalDistance = km * 1000.0f - ai->transform().localPosition.z;
        }
    }
};
