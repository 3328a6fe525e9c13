/*
 * Checks how the traffic controller fills the road: how dense and lively traffic is, how many
 * police may come, where rivals start, and which removals count as eliminations. Most tests set
 * the game type and profile values, call one controller method and read its public fields; the
 * police ramp runs world frames instead. The last tests cover the content behind it, from a
 * missing template to the shipped file and broken ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "core/racing_controller.h"
#include "engine/data/content.h"
#include "engine/data_dir_fixture.h"
#include "engine/log/log.h"
#include "traffic_fixture.h"

namespace {

// Adds a racing controller on demand, so tests without a race run with none.
class TrafficSpawnerTest : public TrafficTest {
protected:
    RacingController* racing = nullptr;

    // A career whose current race is the given one, with rivals Racer1..Racer5 on "test_rival".
    RaceData& startRace(const RaceData& race) {
        RaceCatalogue c;
        for (int i = 1; i <= 5; ++i) {
            RacerData r;
            r.label = static_cast<RacerLabels>(i);
            r.vehicleName = "test_rival";
            c.racers.push_back(r);
        }
        // The controller is made once per test and reused by later calls. It stays inactive until
        // its catalogue is set, so it never starts up without its racers.
        if (!racing) {
            engine::Object* o = world.createObject("RacingController", nullptr, false);
            racing = &o->addComponent<RacingController>();
            racing->setCatalogue(c);
            o->setActive(true);
        }
        racing->currentRacingType = RacingType::Customized;
        racing->customizedRace = race;
        ApplicationController::setCurrentGameType(GameType::Racing);
        // Refers to the controller's stored copy, not to the argument, so it stays valid until the
        // next startRace call replaces its contents.
        return *racing->customizedRace;
    }
    // With each rate at 1, the calculated values read directly as relief factors. The id must
    // match the one the losses are recorded under.
    static RaceData race(int rivals) {
        RaceData r;
        r.id = 3;
        r.difficulty = r.trafficRate = r.trafficMobility = r.policeRate = 1;
        for (int i = 1; i <= rivals; ++i) r.racers.push_back(static_cast<RacerLabels>(i));
        return r;
    }
    // Pairs of lane and whole z, without regard to order. Two rivals on the same spot would merge
    // into one entry and fail the comparison.
    std::set<std::pair<int, int>> activeRivals() const {
        std::set<std::pair<int, int>> out;
        for (const AIController* ai : traffic->activeAI)
            if (ai->type == AIType::RACER)
                out.insert({ai->currentLaneIndex, static_cast<int>(ai->transform().localPosition.z)});
        return out;
    }
};

TEST_F(TrafficSpawnerTest, LossReliefByLossCount) {
    struct Case {
        int losses;
        float difficulty, trafficRate, mobility, police;
    };
    // From the second loss on, each loss takes off 0.06 of difficulty, 0.04 of traffic rate and
    // 0.05 of mobility and police, down to a floor of 0.5. Nine losses give 1 - 9 * 0.04 = 0.64
    // for traffic, while difficulty would be 0.46 and stops at 0.5.
    const Case cases[] = {{0, 1, 1, 1, 1},
                          {1, 1, 1, 1, 1},
                          {2, 0.88f, 0.92f, 0.9f, 0.9f},
                          {5, 0.7f, 0.8f, 0.75f, 0.75f},
                          {9, 0.5f, 0.64f, 0.55f, 0.55f},
                          {13, 0.5f, 0.5f, 0.5f, 0.5f}};
    startRace(race(0));
    int lost = 0;
    for (const Case& c : cases) {
        // Losses add up in the profile, so only the difference is recorded: going from 2 to 5 adds
        // three. The cases must therefore stay in rising order.
        for (; lost < c.losses; ++lost) data->addLoseRaceForRace(LevelType::Village, 3);
        traffic->recalculateCurrentRaceDifficultyForLoseRaces();
        EXPECT_FLOAT_EQ(traffic->calculatedRaceDifficulty, c.difficulty) << c.losses;
        EXPECT_FLOAT_EQ(traffic->calculatedRaceTrafficRate, c.trafficRate) << c.losses;
        EXPECT_FLOAT_EQ(traffic->calculatedRaceTrafficMobility, c.mobility) << c.losses;
        EXPECT_FLOAT_EQ(traffic->calculatedRacePoliceDifficulty, c.police) << c.losses;
    }
    // Same race id with its 13 losses still on record, so only the racing type can explain the
    // return to 1.
    RaceData daily = race(0);
    daily.racingType = RacingType::DailyRacing;
    startRace(daily);
    traffic->recalculateCurrentRaceDifficultyForLoseRaces();
    EXPECT_FLOAT_EQ(traffic->calculatedRaceDifficulty, 1) << "daily races get no relief";
}

TEST_F(TrafficSpawnerTest, CustomTrafficRateAndMobility) {
    struct Case {
        float rate, mobility;
        float spawnDistance;
        int sportCars;  // 2 = left as it was
    };
    // The spacing fits 200 * (1 - rate): a rate of 0.5 gives 100, and a rate of 1 would give 0 but
    // is held at the minimum.
    const Case cases[] = {{0, 0.5f, 200, 2}, {0.5f, 0.55f, 100, 3},
                          {0, 0.7f, 200, 4}, {0, 0.9f, 200, 4},
                          {0, 1, 200, 5},    {1, 0.5f, TrafficController::minimumCustomSpawnDistance, 2}};
    GameController::customizedGame = true;
    for (const Case& c : cases) {
        data->setCustomizableModeTrafficRate(c.rate);
        data->setCustomizableModeTrafficMobility(c.mobility);
        // Put back for each case, since a mobility of 0.5 leaves the limit alone and would
        // otherwise show the previous case's value.
        traffic->maxSportAICount = 2;
        traffic->resetTraffic();
        EXPECT_FLOAT_EQ(traffic->currentSpawnDistance, c.spawnDistance) << c.rate << " " << c.mobility;
        EXPECT_GT(traffic->currentSpawnDistance, 0) << "the densest traffic is still traffic";
        EXPECT_EQ(traffic->maxSportAICount, c.sportCars) << c.mobility;
    }
}

TEST_F(TrafficSpawnerTest, PoliceRampSteps) {
    ApplicationController::setCurrentGameType(GameType::Police);
    GameController::setGameStatus(GameStatus::STARTING);  // nothing placed, only the ramps run
    traffic->object().setActive(true);
    // This frame must come before the first reading, because the reset in it sets the starting
    // difficulty.
    world.frame(0.25f);  // start-up: pools and the reset
    ASSERT_FLOAT_EQ(traffic->policeDifficulty, 0.1f);
    ASSERT_EQ(traffic->maxPoliceCount, 1);
    // The pairs bracket each rise of the limit: it is still 1 after 9 steps and 2 after 10. The
    // last rise comes at step 31, not 30.
    const std::pair<int, int> expected[] = {{9, 1}, {10, 2}, {19, 2}, {20, 3}, {30, 3}, {31, 4}};
    int steps = 0;
    float last = traffic->policeDifficulty;
    for (const auto& [step, limit] : expected) {
        while (steps < step) {
            world.frame(0.25f);
            // A step is counted when the difficulty changes, not by elapsed time, so the test does
            // not depend on how long a step lasts. The count runs on from one pair to the next.
            if (traffic->policeDifficulty != last) {
                ++steps;
                last = traffic->policeDifficulty;
            }
        }
        EXPECT_EQ(traffic->maxPoliceCount, limit) << "after step " << step;
    }
}

TEST_F(TrafficSpawnerTest, RivalsLineUp) {
    // Lane 2 stays free for the bike. A lone rival takes lane 1, three fill the row beside the
    // bike, and the fourth and fifth start a second row 10 behind.
    const std::pair<int, std::set<std::pair<int, int>>> cases[] = {
        {1, {{1, 0}}},
        {3, {{0, 0}, {1, 0}, {3, 0}}},
        {5, {{0, 0}, {1, 0}, {3, 0}, {0, -10}, {1, -10}}},
    };
    for (const auto& [rivals, places] : cases) {
        traffic->setRacers(startRace(race(rivals)));
        EXPECT_EQ(activeRivals(), places) << rivals << " rivals";
        // Goes from the back because makeReusable takes the vehicle out of activeAI, which would
        // make a forward loop skip entries.
        for (std::size_t i = traffic->activeAI.size(); i-- > 0;) traffic->makeReusable(*traffic->activeAI[i]);
    }
    // Vehicles returned after one race serve the next; without reuse the three line-ups would have
    // made 1 + 3 + 5 = 9.
    EXPECT_EQ(traffic->usableRacerAI.size(), 5u) << "the pool grew to the longest race";
}

TEST_F(TrafficSpawnerTest, EliminationsOnlyForPoliceLeftBehind) {
    struct Case {
        GameType game;
        std::optional<int> mission;
        const char* how;
        int eliminated;
    };
    const Case cases[] = {
        {GameType::Police, {}, "behind", 1},       {GameType::Missions, 17, "behind", 1},
        {GameType::Missions, 7, "behind", 0},      {GameType::Police, {}, "resetAllPoliceAIs", 0},
        {GameType::Police, {}, "resetTraffic", 0},
    };
    for (const Case& c : cases) {
        ApplicationController::setCurrentGameType(c.game);
        // The mission ladder's first mission of each type: 7 is mission 7, 17 is mission 10.
        if (c.mission) data->setCurrentMissionId(*c.mission == 17 ? 10 : *c.mission);
        GameController::eliminatedPolice = 0;
        AIController& police = create("test_police1");
        police.actionMode = true;
        traffic->placeCar(police, 1, -20);
        // Set by hand to match the one police car placed, so the later check for zero shows a real
        // decrease.
        traffic->activePoliceCount = 1;
        const std::string how = c.how;
        if (how == "behind") {
            // The bike is at z 0, so the car is 151 behind it, and a single step is enough to take
            // it off the road.
            police.transform().localPosition.z = -151;
            police.step(0.016f);
        } else if (how == "resetAllPoliceAIs") {
            traffic->resetAllPoliceAIs();
        } else {
            traffic->resetTraffic();
        }
        EXPECT_EQ(GameController::eliminatedPolice, c.eliminated) << how << " in " << enumName(c.game);
        EXPECT_FALSE(police.isActive) << how;
        EXPECT_TRUE(std::none_of(traffic->activeAI.begin(), traffic->activeAI.end(),
                                 [](const AIController* a) { return a->type == AIType::POLICE; }));
        // After resetTraffic only the vehicle list is checked, not the counter.
        if (how != "resetTraffic") {
            EXPECT_EQ(traffic->activePoliceCount, 0) << how;
        }
    }
}

TEST_F(TrafficSpawnerTest, MissingTemplateIsSkippedWithALoggedError) {
    // The capture must exist before setTraffics runs, or the error would be logged unseen.
    engine::LogCapture log;
    traffic->trafficCars = {{"no_such_car", 3, AIType::NORMAL}, {"test_car", 2, AIType::NORMAL}};
    traffic->setTraffics();
    // Three of the missing car and two of the good one are asked for: the bad entry adds nothing
    // and does not stop the next.
    EXPECT_EQ(traffic->usableTrafficAI.size(), 2u);
    EXPECT_TRUE(log.contains("Traffic/no_such_car"));
}

TEST_F(TrafficSpawnerTest, ShippedTrafficIsReadAndBuilt) {
    const TrafficContent content = TrafficContent::load();
    registerTraffic(content);
    // The fixture's controller has empty pools at this point, so whatever they hold afterwards was
    // built from the shipped list.
    traffic->trafficCars = content.trafficCars;
    traffic->setTraffics();
    EXPECT_FALSE(traffic->usableTrafficAI.empty());
    EXPECT_FALSE(traffic->usableSportAI.empty());
    ASSERT_FALSE(traffic->usablePoliceAI.empty());
    EXPECT_NE(traffic->usablePoliceAI.front()->sirenLights, nullptr);
    for (const char* name : {"vdl_bus", "daf_xf"})
        EXPECT_TRUE(std::any_of(content.vehicles.begin(), content.vehicles.end(),
                                [name](const VehicleTemplate& v) { return v.name == name && v.type == AIType::LONG; }));
}

TEST(TrafficContentTest, BrokenTrafficFileNamesFileAndEntry) {
    struct Case {
        const char* json;
        const char* message;
    };
    // An unknown vehicle name, an unknown type and JSON that breaks off. The last has no entry to
    // point at, so only the file is expected in the message.
    const Case cases[] = {
        {R"({"vehicles": [], "trafficCars": [{"name": "ghost", "count": 1, "type": "NORMAL"}]})",
         "data/traffic.json: trafficCars[0].name"},
        {R"({"vehicles": [{"name": "a", "type": "TANK", "horn": 0, "level": 1, "minSpeed": 1, "maxSpeed": 2,
             "halfLength": 2, "halfWidth": 1, "height": 1, "color": "#ffffff"}], "trafficCars": []})",
         "data/traffic.json: vehicles[0].type"},
        {R"({"vehicles": [})", "data/traffic.json"},
    };
    for (const Case& c : cases) {
        TempDataDir data;
        data.write("traffic.json", c.json);
        try {
            TrafficContent::load();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::data::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
