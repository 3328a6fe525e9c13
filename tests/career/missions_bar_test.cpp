// The mission strip of the run's HUD on the run scene as the game builds it, fed by the run
// controller frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "../runs/run_scene_fixture.h"
#include "career/missions/missions_ui_controller.h"
#include "career/missions_manager.h"
#include "engine/input/input.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/lookup.h"
#include "riding/traffic_controller.h"

namespace {

using GC = GameController;
using RuleType = MissionsManager::RuleType;

// Input is held in one place for the whole process, so the destructor resets it; a control left
// set by one test would otherwise still be held in the next.
struct MissionsBar : RunSceneTest {
    ~MissionsBar() override { engine::Input::reset(); }
    // A mission run on the village, through the countdown, on an empty road.
    MissionsUIController& startMission(int id) {
        // The id goes into the store before the scene loads: loadRun is told only the level and
        // the mode, so the stored id is what picks the mission.
        engine::KeyValueStore::current().setInt("currentMissionId", id);
        loadRun("village_day", GameType::Missions);
        engine::Input::set({});
        run(1.6f);
        TrafficController::hideTraffic();
        // A non-fatal check, because gtest's ASSERT macros leave with a plain return and this
        // method has to return a reference.
        EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
        return *MissionsUIController::instance();
    }
    static bool shown(const engine::Object* o) { return o && o->activeSelf(); }
    // The counter needs a child named "value" with a Text on it. The lookup takes a non-const
    // object, hence the cast; the text is copied out and nothing is changed.
    static std::string value(const engine::Object* counter) {
        return engine::ui::get<engine::ui::Text>(*const_cast<engine::Object*>(counter), "value")->text;
    }
};

TEST_F(MissionsBar, ShowsTheTitleWithItsTargetsTheRocketAndTheCountersOfTheRules) {
    // Mission 8: "2:1;7:5;4:1", a time limit, near misses and no brake.
    engine::KeyValueStore::current().setInt("currentMissionId", 8);
    loadRun("village_day", GameType::Missions);
    world.frame(kFrame);  // the strip starts with the run's screens
    MissionsUIController& bar = *MissionsUIController::instance();
    ASSERT_TRUE(shown(bar.missionsContainer));
    // The numbers in the title come from the rule string: 5 from the piece "7:5" and 1 from "2:1".
    EXPECT_EQ(bar.title->text, "Near miss 5 cars in 1 minutes at high speed without using brake");
    EXPECT_TRUE(shown(bar.iconRocket));
    EXPECT_FALSE(shown(bar.iconCheck));
    EXPECT_FALSE(shown(bar.iconFailed));
    for (const engine::Object* counter :
         {bar.statTimeLeft, bar.statNearPass, bar.wrongLaneTime, bar.eliminatedPoliceCount})
        EXPECT_FALSE(shown(counter)) << counter->name << ": nothing is counted during the countdown";
    // An empty input state holds no brake. Mission 8 carries rule 4, which fails the mission at
    // the first use of it.
    engine::Input::set({});
    run(1.6f);
    TrafficController::hideTraffic();
    EXPECT_TRUE(shown(bar.statTimeLeft));
    EXPECT_TRUE(shown(bar.statNearPass));
    EXPECT_FALSE(shown(bar.wrongLaneTime)) << "mission 8 has no wrong-lane rule";
    EXPECT_FALSE(shown(bar.eliminatedPoliceCount));
    // Traffic was on the road for the first 1.6 s, so the counter is compared with the run's own
    // total and not with a fixed 0.
    EXPECT_EQ(value(bar.statNearPass), std::to_string(GC::finalNearPassCount));
}

TEST_F(MissionsBar, TheFirstValueOfACounterOnlyRevealsItTheSecondWritesIt) {
    MissionsUIController& bar = startMission(4);  // "1:1": ride for a minute, counted up
    // Hiding the counters first makes the next value the first one again, whatever the frames
    // before it have shown.
    bar.ShowMissionStats(false);
    bar.SetMissionStats("wrong_lane_time", 7);
    EXPECT_TRUE(shown(bar.wrongLaneTime));
    EXPECT_EQ(value(bar.wrongLaneTime), "0") << "revealed, not yet written";
    bar.SetMissionStats("wrong_lane_time", 8);
    EXPECT_EQ(value(bar.wrongLaneTime), "8");
    // An unknown name must simply be passed over. No expectation follows, since reaching the next
    // line is the whole check.
    bar.SetMissionStats("no_such_counter", 9);
    bar.EnableStat("wrong_lane_time", false);
    EXPECT_TRUE(shown(bar.wrongLaneTime)) << "only the time and near-miss counters are switched by name";
    bar.EnableStat("near_pass", false);
    EXPECT_FALSE(shown(bar.statNearPass));
}

TEST_F(MissionsBar, ATwoMinuteLimitCountsDownFrom120ToZeroAndNeverBelow) {
    MissionsUIController& bar = startMission(8);
    // Doubles the limit on the manager's own mission object, which the running mission uses: 2
    // minutes give a count from 120. Fewer than two seconds have been ridden by now, hence the
    // range of 118 to 120 below.
    MissionsManager::instance()->GetMissionById(8)->GetRules().SetRuleValue(RuleType::TimeLeft, 2);
    world.frame(kFrame);
    const int first = std::stoi(value(bar.statTimeLeft));
    EXPECT_GE(first, 118);
    EXPECT_LE(first, 120);
    // Only the clock is moved, so about three seconds of frames are left to step through instead
    // of two minutes.
    GC::elapsedTimeFromStartGame = 117.0f;  // skip to the end of the limit
    int last = first;
    // The bound of 125 lies five seconds past the limit and ends the loop even if the mission is
    // never decided.
    while (!GC::instance()->isMissionFinished && GC::elapsedTimeFromStartGame < 125.0f) {
        world.frame(kFrame);
        const int shownValue = std::stoi(value(bar.statTimeLeft));
        EXPECT_GE(shownValue, 0);
        EXPECT_LE(shownValue, last) << "the time left never goes up";
        last = shownValue;
    }
    EXPECT_EQ(last, 0);
    // isMissionFinished says that the mission is decided, not that it is won. It is true here
    // after a failure and in the next test after a reached goal; the icon tells the two apart.
    EXPECT_TRUE(GC::instance()->isMissionFinished) << "the limit passed with the goal unmet";
    EXPECT_TRUE(shown(bar.iconFailed));
    EXPECT_FALSE(shown(bar.iconRocket));
}

TEST_F(MissionsBar, AReachedGoalShowsTheCheck) {
    MissionsUIController& bar = startMission(9);  // "0:10000"
    // The target itself counts as reached, so exactly 10000 is enough, and one frame has to carry
    // the result from the score to the strip.
    GC::selfScore = 10000;
    world.frame(kFrame);
    EXPECT_TRUE(GC::instance()->isMissionFinished);
    EXPECT_TRUE(shown(bar.iconCheck));
    EXPECT_FALSE(shown(bar.iconRocket));
    EXPECT_FALSE(shown(bar.iconFailed));
}

TEST_F(MissionsBar, OutsideMissionsAndAfterTheLastMissionTheStripStaysHidden) {
    // Mission 1 exists, so in the first two cases the game type alone keeps the strip hidden. In
    // the third the type is right, but 101 lies past the last of the hundred missions.
    struct Case {
        const char* name;
        GameType type;
        int missionId;
    } cases[] = {{"racing", GameType::Racing, 1},
                 {"free ride", GameType::FreeRide, 1},
                 {"after mission 100", GameType::Missions, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::KeyValueStore::current().setInt("currentMissionId", c.missionId);
        if (c.type == GameType::Racing) addRaceCatalogue();
        loadRun("village_day", c.type);
        engine::Input::set({});
        run(2.0f);
        MissionsUIController& bar = *MissionsUIController::instance();
        EXPECT_FALSE(shown(bar.missionsContainer));
        // Two values are sent because the first reveals a counter and the second writes it;
        // neither step may bring the counter up here.
        bar.SetMissionStats("time_left", 5);
        bar.SetMissionStats("time_left", 6);
        bar.SetCurrentMissionsIcon("iconCheck");
        EXPECT_FALSE(shown(bar.statTimeLeft));
        EXPECT_FALSE(shown(bar.iconCheck));
        // Asking for the strip outright is tried just where there is no mission to show; id 1 in
        // the other two cases names a real one.
        if (c.missionId > 100) {
            bar.ShowMissionBar(true);
            EXPECT_FALSE(shown(bar.missionsContainer)) << "with no current mission there is nothing to show";
        }
        EXPECT_NE(GC::gameStatus(), GameStatus::GAMEOVER) << "the run rides on";
    }
}

}  // namespace
