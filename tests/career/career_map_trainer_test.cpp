// The coaching steps the career map shows for the chosen race, on the menu scene as the game
// builds it, and the flags the coach clears once a step is seen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "career/tutorial/trainer_controller.h"
#include "career_map_fixture.h"

namespace {

// For each case, stores the progress, opens the map, chooses a race and compares the coaching step
// that appears. It then pages through the step and looks at whether its flag was cleared.
TEST_F(CareerMapTest, TheChosenRaceShowsItsCoachingStep) {
    struct Case {
        const char* name;
        LevelType map;
        int progress;  // stored race id of the map: races.size() once it is finished
        int chosen;    // -1: the last race
        const char* flag;
        // Changes the catalogue once the map is selected; left empty where the shipped values will
        // do.
        std::function<void(RacingController&)> tune;
        std::optional<TrainingTypes> step;
        // Whether the flag reads false after the last page; the upgrade and boss steps leave it
        // set.
        bool flagCleared;
    };
    // Sets the rate outright, so both police cases hold whatever the shipped race says.
    const auto police = [](float rate) {
        return [rate](RacingController& r) { r.getMapFromLevelType(LevelType::Village)->races[1].policeRate = rate; };
    };
    const Case cases[] = {
        {"police in a village race", LevelType::Village, 1, 1, "trainingPolice", police(0.5f), TrainingTypes::Police,
         true},
        {"a race without police", LevelType::Village, 1, 1, "trainingPolice", police(0), std::nullopt, false},
        {"the upgrade before the third race",
         LevelType::Village,
         2,
         2,
         "trainingUpgrade",
         {},
         TrainingTypes::Upgrade,
         false},
        {"the village boss", LevelType::Village, 5, -1, "trainingFinalRace", {}, TrainingTypes::Boss, false},
        {"the city's final race", LevelType::City, 6, -1, "trainingFinalRace", {}, TrainingTypes::FinalRace, true},
        {"the finished city", LevelType::City, 7, -1, "trainingTheEnd", {}, TrainingTypes::TheEnd, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is built once for the whole loop, so each case needs its own empty store.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        // All the flags go off before the tested one goes on, or another step could open in its
        // place.
        for (const char* seen : {"trainingScenario", "trainingMap", "firstRaceFromMap", "trainingPolice",
                                 "trainingUpgrade", "trainingFinalRace", "trainingTheEnd"})
            engine::KeyValueStore::current().setBool(seen, false);
        engine::KeyValueStore::current().setBool(c.flag, true);
        openMenu(30.0f);
        data().setCurrentRaceIdForLevel(c.map, c.progress);
        data().setSelectedLevel(c.map);
        // Selects another map first, so that coming back makes the catalogue take the progress:
        // Village goes 1 then 0, City 0 then 3.
        racing().setCurrentMap(MapController::mapIndexOfLevelType[static_cast<std::size_t>(c.map)] == 0 ? 1 : 0);
        racing().setCurrentMap(MapController::mapIndexOfLevelType[static_cast<std::size_t>(c.map)]);
        if (c.tune) c.tune(racing());
        // Takes the type's number, not the map index: City is 2 here but 3 above.
        map().setCurrentMapId(static_cast<int>(c.map));
        map().display(false);
        run(0.1f);
        // Nothing may be open yet, so a step seen later comes from choosing the race.
        ASSERT_FALSE(TrainerController::isOpen());
        const int races = static_cast<int>(racing().currentMap()->races.size());
        const int id = c.chosen < 0 ? races - 1 : c.chosen;
        engine::Object* point =
            find("MapScreen/container/mapScroll/content/" + enumName(c.map) + "/" + std::to_string(id));
        ASSERT_NE(point, nullptr);
        point->getComponent<engine::ui::Toggle>()->setIsOn(true);
        run(0.1f);
        EXPECT_EQ(TrainerController::isOpen(), c.step.has_value());
        if (c.step) {
            EXPECT_EQ(TrainerController::instance()->currentType, *c.step);
        }
        if (c.step && *c.step == TrainingTypes::Upgrade) {
            EXPECT_TRUE(map().mapGarageUpgrade->activeSelf());
        }
        if (TrainerController::isOpen()) {
            // The limit ends the loop even if a step never closes; the 1.5 s give each page time
            // before the next press.
            for (int i = 0; i < 20 && TrainerController::isOpen(); ++i) {
                TrainerController::instance()->buttonNextClicked();
                run(1.5f);
            }
            TrainerController::instance()->hide();
            run(0.2f);
        }
        // The default is true, so a cleared flag must really be stored as false; a missing key
        // would not pass for one.
        EXPECT_EQ(engine::KeyValueStore::current().getBool(c.flag, true), !c.flagCleared);
        map().hide();
    }
}

}  // namespace
