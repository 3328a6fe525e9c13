/*
 * Runs the racing controller on a small catalogue and checks how stored progress becomes open
 * maps, selected races and analytics values. Progress goes into the profile first, the controller
 * reads it when its object is activated, and wins are written back to the profile. In the progress
 * numbers -1 is a locked map, 0 an open one with nothing won, and 5 a finished one, since every
 * map here has five races.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/racing_controller.h"
#include "engine/log/log.h"
#include "profile_fixture.h"
#include "services/facades/do_rovuroriz.h"
#include "test_bikes.h"

namespace {

// The position in this list is the map's index in the catalogue and also says which map opens
// after which.
constexpr LevelType career[] = {LevelType::Village, LevelType::Desert, LevelType::Winter, LevelType::City,
                                LevelType::Winter2, LevelType::City2,  LevelType::Desert2};

class RacingControllerTest : public ProfileTest {
protected:
    // Seven maps of five races in career order, and three daily races.
    static RaceCatalogue catalogue() {
        // Race ids equal their index in the map, so progress numbers can be compared with ids
        // directly. Daily races start at 100, which keeps their ids apart from their index.
        RaceCatalogue c;
        for (LevelType level : career) {
            Maps map;
            map.name = enumName(level);
            map.levelType = level;
            for (int id = 0; id < 5; ++id) {
                map.races.emplace_back();
                map.races.back().id = id;
            }
            c.maps.push_back(map);
        }
        for (int id = 0; id < 3; ++id) {
            c.dailyRaces.emplace_back();
            c.dailyRaces.back().id = 100 + id;
            c.dailyRaces.back().racingType = RacingType::DailyRacing;
        }
        c.racers.emplace_back();  // the player's own entry
        return c;
    }
    // The object is created inactive so that the progress and the catalogue are in place before
    // its start-up code runs. Activating it earlier would start it on an empty race list.
    RacingController& start(const std::map<LevelType, int>& progress = {}) {
        for (const auto& [level, race] : progress) data->setCurrentRaceIdForLevel(level, race);
        auto* object = world->createObject("RacingController", nullptr, false);
        auto& racing = object->addComponent<RacingController>();
        racing.setCatalogue(catalogue());
        object->setActive(true);
        return racing;
    }
    int stored(LevelType level) const { return data->getCurrentRaceIdForLevel(level); }
    // A level missing from the list would give 7, one past the last map.
    static int mapIndex(LevelType level) {
        return static_cast<int>(std::find(std::begin(career), std::end(career), level) - std::begin(career));
    }
};

TEST_F(RacingControllerTest, FreshProfileOpensOnlyTheVillage) {
    RacingController& racing = start();
    for (const Maps& map : racing.maps) {
        // A locked map still has race 0 selected, so lastRaceId, not currentRaceId, tells whether
        // it is open.
        EXPECT_EQ(map.lastRaceId, map.levelType == LevelType::Village ? 0 : -1) << map.name;
        EXPECT_EQ(map.currentRaceId, 0) << map.name;
    }
}

TEST_F(RacingControllerTest, WinningRecordsProgressAndOpensTheNextLockedMap) {
    // `current` is the race just won and `reached` the progress stored before it. Winning race 2
    // with 2 reached stores 3; winning race 1 again with 3 reached leaves 3. Winning race 4, the
    // last, stores 5 and reports that no race is left. The next map then goes from -1 to 0, but
    // progress it already has is not reset.
    struct Case {
        LevelType map;
        int current, reached;
        std::optional<LevelType> next;
        int nextBefore;
        bool more;
        int storedAfter, nextAfter;
    };
    const Case cases[] = {
        {LevelType::Village, 2, 2, std::nullopt, 0, true, 3, 0},
        {LevelType::Village, 1, 3, std::nullopt, 0, true, 3, 0},
        {LevelType::Village, 4, 4, LevelType::Desert, -1, false, 5, 0},
        {LevelType::Village, 4, 4, LevelType::Desert, 2, false, 5, 2},  // already open: kept
        {LevelType::Winter, 4, 4, LevelType::City, -1, false, 5, 0},
        {LevelType::City, 4, 4, LevelType::Winter2, -1, false, 5, 0},
        {LevelType::City2, 4, 4, LevelType::Desert2, -1, false, 5, 0},
        {LevelType::Desert2, 4, 4, std::nullopt, 0, false, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.map) + " race " + std::to_string(c.current));
        store().deleteAll();
        std::map<LevelType, int> progress{{c.map, c.reached}};
        if (c.next) progress[*c.next] = c.nextBefore;
        // Set after the wipe, which would remove it. Without it the one-time repair would run in
        // start() and could open maps that the win itself is meant to open.
        store().setBool("RacesCorrected", true);
        RacingController& racing = start(progress);
        racing.setCurrentMap(mapIndex(c.map));
        // Start-up selects a race from the stored progress, so a replay of an earlier race has to
        // be chosen by hand.
        racing.currentMap()->currentRaceId = c.current;
        EXPECT_EQ(racing.setToNextRace(), c.more);
        EXPECT_EQ(stored(c.map), c.storedAfter);
        if (c.next) {
            EXPECT_EQ(stored(*c.next), c.nextAfter);
        }
        // No map follows Desert2, so the others must stay locked. Village is left out because it
        // is open from the beginning.
        if (c.map == LevelType::Desert2) {
            for (LevelType other : career) {
                if (other != LevelType::Desert2 && other != LevelType::Village) {
                    EXPECT_EQ(stored(other), -1);
                }
            }
        }
        // A controller that is still alive would make the next one destroy itself. Destruction is
        // completed by a frame, so one is run before the next case.
        racing.object().destroy();
        world->frame(0);
    }
}

TEST_F(RacingControllerTest, ProgressBeyondTheRaceListSelectsTheLastRace) {
    // Progress 9 is kept as stored, but only races 0 to 4 exist, so the selection stops at 4 and
    // currentRace() stays inside the list.
    RacingController& racing = start({{LevelType::Village, 9}});
    EXPECT_EQ(racing.maps[0].lastRaceId, 9);
    EXPECT_EQ(racing.maps[0].currentRaceId, 4);
    racing.setCurrentMap(0);
    EXPECT_EQ(racing.currentRace(), &racing.maps[0].races[4]);
}

TEST_F(RacingControllerTest, DailyRaceOfTheBonusDay) {
    RacingController& racing = start();
    racing.currentRacingType = RacingType::DailyRacing;
    // Bonus days count from 1 and the list from 0, so day 3 gives index 2. With three daily races,
    // days 0 and 4 have none: the result is null and the log names the day.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 0}, {3, 2}, {4, -1}};  // day, race (-1 none)
    for (const auto& [day, race] : cases) {
        engine::LogCapture log;
        racing.currentBonusDay = day;
        RaceData* got = racing.currentRace();
        if (race < 0) {
            EXPECT_EQ(got, nullptr) << "day " << day;
            EXPECT_TRUE(log.contains("bonus day " + std::to_string(day))) << "day " << day;
        } else {
            EXPECT_EQ(got, &racing.dailyRaces[static_cast<std::size_t>(race)]) << "day " << day;
        }
    }
}

TEST_F(RacingControllerTest, MapIdOutsideTheListIsClamped) {
    RacingController& racing = start();
    engine::LogCapture log;
    racing.setCurrentMap(42);
    EXPECT_EQ(racing.currentMapId, 6);
    EXPECT_EQ(racing.currentMap()->levelType, LevelType::Desert2);
    EXPECT_TRUE(log.contains("map 42"));
    // Writing the field directly goes past the clamp in setCurrentMap, so currentMap() has to
    // limit the index itself.
    racing.currentMapId = -3;
    EXPECT_EQ(racing.currentMap(), &racing.maps[0]);
}

TEST_F(RacingControllerTest, OneTimeRepairOpensMapsAfterFinishedOnes) {
    // Village and Desert are finished, so the repair opens Winter. It does not go on to City,
    // because Winter is now open but not finished. The new 0 also shows in maps[2], so the
    // in-memory list agrees with the repaired profile.
    RacingController& racing = start({{LevelType::Village, 5}, {LevelType::Desert, 5}});
    EXPECT_EQ(stored(LevelType::Winter), 0);
    EXPECT_EQ(racing.maps[2].lastRaceId, 0);
    EXPECT_EQ(stored(LevelType::City), -1);
    EXPECT_TRUE(store().getBool("RacesCorrected"));
}

TEST_F(RacingControllerTest, RepairRunsOnlyOnceButDesert2AlwaysFollowsCity2) {
    // With the flag set, a finished Village no longer opens Desert. The step from City2 to Desert2
    // does not depend on the flag.
    store().setBool("RacesCorrected", true);
    start({{LevelType::Village, 5}, {LevelType::City2, 5}});
    EXPECT_EQ(stored(LevelType::Desert), -1);
    EXPECT_EQ(stored(LevelType::Desert2), 0);
}

TEST_F(RacingControllerTest, RivalsVehicleIsFoundByItsObjectName) {
    struct Vehicle : engine::Behaviour {};
    RacingController& racing = start();
    racing.racers.emplace_back();
    racing.racers.back().label = RacerLabels::Racer4;
    racing.racers.back().vehicleName = "racer_bike_04";
    std::vector<Vehicle*> active{&world->createObject("traffic_car")->addComponent<Vehicle>()};
    // Two ways to find nothing: Racer4 has an entry but its vehicle is not among the active ones,
    // and Racer7 has no entry at all.
    EXPECT_EQ(racing.getAiControllerForRacer(RacerLabels::Racer4, active), nullptr);
    EXPECT_EQ(racing.getAiControllerForRacer(RacerLabels::Racer7, active), nullptr);
    active.push_back(&world->createObject("racer_bike_04")->addComponent<Vehicle>());
    EXPECT_EQ(racing.getAiControllerForRacer(RacerLabels::Racer4, active), active[1]);
}

TEST_F(RacingControllerTest, RaceInfoFillsTheAnalyticsContextOfARace) {
    RacingController& racing = start();
    racing.setCurrentMap(0);
    racing.maps[0].currentRaceId = 2;
    racing.maps[0].races[2].raceMode = RaceMode::NoCrash;
    racing.FillRaceInfo(GameType::Racing);
    EXPECT_EQ(DORovuroriz::level_id, 2);
    EXPECT_EQ(DORovuroriz::game_type, "NormalRacing");
    EXPECT_EQ(DORovuroriz::game_mode, "NoCrash");

    DORovuroriz::game_type = "FreeRide";
    // Outside a career race the level and mode go back to 0 and empty, so those of the race filled
    // in above do not stick to a free ride.
    racing.FillRaceInfo(GameType::FreeRide);
    EXPECT_EQ(DORovuroriz::level_id, 0);
    EXPECT_EQ(DORovuroriz::game_mode, "");
    EXPECT_EQ(DORovuroriz::game_type, "FreeRide");
    // These fields are static and would carry over into later tests; the other two are already
    // blank.
    DORovuroriz::game_type.clear();
}

TEST_F(RacingControllerTest, SecondCopyDestroysItself) {
    RacingController& first = start();
    start();
    // The surplus copy is still there until a frame has run, so the count is taken after it.
    world->frame(0);
    EXPECT_EQ(RacingController::instance(), &first);
    EXPECT_TRUE(first.object().isKept());
    EXPECT_EQ(world->findObjectsOfType<RacingController>(true).size(), 1u);
}

}  // namespace
