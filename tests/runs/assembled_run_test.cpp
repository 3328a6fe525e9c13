// The run as the game builds it: its classes calling each other, ridden through the input.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "career/missions_manager.h"
#include "core/racing_controller.h"
#include "engine/input/input.h"
#include "engine/input/input_timeline.h"
#include "engine/ui/lookup.h"
#include "menus/hub/menu_controller.h"
#include "riding/ai_controller.h"
#include "riding/autopilot.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/road_frame.h"
#include "riding/traffic_controller.h"
#include "run_scene_fixture.h"
#include "runs/game_over_controller.h"
#include "runs/level_controller.h"
#include "runs/pause_controller.h"

namespace {

using GC = GameController;

// The pressed keys and the forwarding flags are statics that outlive the world, so the destructor
// puts them back. Otherwise a flag raised by one test would still be up in the next one of the
// same process.
struct AssembledRun : RunSceneTest {
    Autopilot autopilot;

    ~AssembledRun() override {
        engine::Input::reset();
        for (bool* flag :
             {&ApplicationController::shouldForwardToRooms, &ApplicationController::shouldForwardToStore,
              &ApplicationController::shouldForwardToRaces, &ApplicationController::shouldForwardToMap,
              &ApplicationController::shouldForwardToMultiplayer, &ApplicationController::shouldForwardToGarage})
            *flag = false;
    }
    // Through the countdown into the ride.
    void startRiding(GameType type, const std::string& model = {}) {
        // The input is emptied before the countdown frames so that no key is held into the ride. A
        // failed ASSERT leaves only this helper, not the test that called it, so the test's later
        // lines would still run.
        loadRun("village_day", type, LaneType::Oneway, model);
        input({});
        run(1.6f);
        ASSERT_EQ(GC::gameStatus(), GameStatus::INGAME);
    }
    void input(const engine::InputState& s) { engine::Input::set(s); }
    // Frames with the keys held (the first frame presses them).
    void hold(std::initializer_list<const char*> keys, float seconds) {
        engine::InputState s;
        for (const char* k : keys) s.keys.insert(k);
        // A key counts as just pressed in the first frame only: keysDown starts as a copy of the
        // held keys and is cleared after one frame. If it stayed filled, a key that acts on the
        // press, such as escape, would fire in each frame of the hold.
        s.keysDown = s.keys;
        // A duration of kFrame gives exactly one frame, which is how the tests tap a key. Longer
        // times are summed in floats and may come out a frame off, so checks on them need a
        // margin.
        for (float t = 0; t < seconds; t += kFrame) {
            input(s);
            world.frame(kFrame);
            s.keysDown.clear();
        }
        input({});  // nothing is pressed again in the frames that follow
    }
    void ride(float seconds) {
        // The autopilot is asked again for each frame because its answer depends on the moment.
        // Unlike hold, this leaves its last input set when the loop ends.
        for (float t = 0; t < seconds; t += kFrame) {
            input(autopilot.next());
            world.frame(kFrame);
        }
    }
    // Looked up at each call, because a scene load builds another bike. It may be called only once
    // a run is loaded.
    CarController& bike() { return *GC::carController; }
};

TEST_F(AssembledRun, ANitroBikeStartsWithItsStoreAndBurnsItWhileHeld) {
    startRiding(GameType::FreeRide, "Ferret250");
    TrafficController::hideTraffic();  // no near miss refills the store here
    const float nitro = ApplicationController::getCarWithModel("Ferret250")->upgradedNitro();
    // The store must outlast the first hold of one second, or the check that nitro is still active
    // would mean nothing.
    ASSERT_GT(nitro, 1.0f);
    EXPECT_FLOAT_EQ(GC::nitroTotalTime, nitro);
    EXPECT_FLOAT_EQ(GC::nitroTimeLeft, nitro);
    hold({"up", "left shift"}, 1.0f);
    EXPECT_TRUE(GC::isNitroActive);
    // A second of holding costs a second of store, give or take two frames.
    EXPECT_NEAR(GC::nitroTimeLeft, nitro - 1.0f, 2 * kFrame);
    // One second is already spent, so holding for the full store again overshoots by about a
    // second and empties it whatever the bike's figure is.
    hold({"up", "left shift"}, nitro);
    EXPECT_FALSE(GC::isNitroActive) << "the store ran out";
    // The last burning frame may take the store below zero, so the check is not for equality.
    EXPECT_LE(GC::nitroTimeLeft, 0.0f);
    EXPECT_TRUE(GC::isNitroUsed);
}

TEST_F(AssembledRun, TheTrafficAroundTheBikeStaysAcrossALoop) {
    startRiding(GameType::FreeRide);
    ride(20);
    TrafficController& traffic = *TrafficController::instance();
    ASSERT_FALSE(traffic.activeAI.empty());
    // Bike and traffic together to just before the loop's end.
    const float length = LevelController::instance()->levelLength;
    // The shift puts the bike where a single frame of riding makes it loop, and the traffic gets
    // the same shift to keep its distances. With a length of 1000, a bike at 600 and a car at 650,
    // the shift is 419.9: they land on 1019.9 and 1069.9, still 50 apart.
    const float shift = length + 19.9f - bike().transform().localPosition.z;
    bike().transform().localPosition.z += shift;
    for (AIController* ai : traffic.activeAI) ai->transform().localPosition.z += shift;
    // The offsets are taken after the shift and before the looping frame, as that frame moves bike
    // and cars back together.
    std::vector<std::pair<AIController*, float>> around;
    for (AIController* ai : traffic.activeAI)
        around.emplace_back(ai, ai->transform().localPosition.z - bike().transform().localPosition.z);
    hold({"up"}, kFrame);
    // Exactly one length is booked, so this also shows that the twenty seconds of riding had not
    // looped already.
    ASSERT_FLOAT_EQ(bike().totalDistance, length) << "the bike looped";
    for (const auto& [ai, offset] : around) {
        EXPECT_TRUE(ai->isActive) << ai->object().name << " is still on the road";
        // Each vehicle still moves at its own speed during that frame, hence the margin of 2.
        EXPECT_NEAR(ai->transform().localPosition.z - bike().transform().localPosition.z, offset, 2.0f);
    }
}

TEST_F(AssembledRun, TheMultiplierFallsBackToOneJustAfterFourSeconds) {
    startRiding(GameType::FreeRide);
    GC::playerMadeNearPass(1, "sedan_red");
    GC::playerMadeNearPass(-1, "sedan_red");
    ASSERT_EQ(GC::selfScoreMultiplier, 3);
    // No frame passes between the second near pass and this hold, so the four seconds are counted
    // from here: 3.95 s is just inside them, and the 0.1 s that follow end at 4.05 s.
    hold({"up"}, 3.95f);
    EXPECT_EQ(GC::selfScoreMultiplier, 3);
    hold({"up"}, 0.1f);
    EXPECT_EQ(GC::selfScoreMultiplier, 1);
    // The best multiplier of the run is kept apart and does not fall back with the current one.
    EXPECT_EQ(GC::maxScoreMultiplier, 3);
}

// The first bike on an open road: its catalogue acceleration carries it through every gear.
TEST_F(AssembledRun, OnAnOpenRoadTheFirstBikeReachesItsTopSpeedAndTheHighSpeedIsTimed) {
    startRiding(GameType::FreeRide);
    TrafficController::hideTraffic();
    ride(60);
    // No model was asked for at the start, so the catalogue entry is found through the bike that
    // is really on the road.
    const float top = ApplicationController::getCarWithModel(bike().model)->upgradedMaxSpeed();
    EXPECT_GE(GC::getFinalMaxSpeed(), top - 1.0f);
    // Of the sixty seconds, up to forty may go into gaining speed before the timed stretch has to
    // begin.
    EXPECT_GT(GC::finalHighspeedDuration, 20.0f);
    EXPECT_GT(GC::currentHighSpeedDuration, 20.0f) << "one stretch above 100 km/h";
}

TEST_F(AssembledRun, EscapePausesAndEscapeOnThePauseScreenResumes) {
    startRiding(GameType::FreeRide);
    hold({"escape"}, kFrame);
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED);
    EXPECT_TRUE(PauseController::isOpen);
    // A new hold marks the key as just pressed again, which the pause screen needs to see a second
    // press.
    hold({"escape"}, kFrame);
    EXPECT_FALSE(PauseController::isOpen);
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED) << "until the countdown ends";
    run(2.0f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    // Time must run at full speed again, or the ride would go on slowed or frozen.
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(AssembledRun, EachButtonOfThePauseAndResultsScreensLandsOnItsSceneAndFlag) {
    enum class Screen { Pause, Results };
    // An empty scene means that the button must ask for no scene change, and a null flag that the
    // row checks none.
    struct Case {
        const char* name;
        Screen screen;
        const char* button;
        std::optional<std::string> scene;
        bool* flag;
    };
    const Case cases[] = {
        {"pause home", Screen::Pause, "PauseScreen/container/buttons/home", "mainmenu", nullptr},
        {"results home", Screen::Results, "GameOver/container/panel/homeButton", "mainmenu", nullptr},
        {"results next", Screen::Results, "GameOver/container/panel/nextButton", "mainmenu",
         &ApplicationController::shouldForwardToRaces},
        {"results garage", Screen::Results, "GameOver/container/panel/upgradeCarGO", "mainmenu",
         &ApplicationController::shouldForwardToGarage},
        {"results restart", Screen::Results, "GameOver/container/panel/restartButton", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row rides a newly loaded run. The restart row comes last and expects no pending
        // scene although the rows before it each asked for one.
        startRiding(GameType::FreeRide);
        if (c.screen == Screen::Pause) {
            InputController::pausePressed.raise();
        } else {
            GC::instance()->displayGameOver();
            // Both buttons are switched on by hand, so the click does not depend on whether this
            // run would have shown them.
            for (const char* b : {"nextButton", "upgradeCarGO"})
                world.find(std::string("GameOver/container/panel/") + b)->setActive(true);
        }
        engine::ui::click(world, c.button);
        EXPECT_EQ(world.pendingScene(), c.scene);
        if (c.flag) {
            EXPECT_TRUE(*c.flag);
        }
        if (c.scene) {
            EXPECT_EQ(world.time().timeScale, 1.0f);
        }
        if (std::string(c.name) == "pause home") {
            EXPECT_EQ(MenuController::menuState, MenuState::PLAYNOWSCREEN);
        }
        if (!c.scene) {
            EXPECT_EQ(GC::gameStatus(), GameStatus::STARTING) << "the run starts again in place";
        }
        // The flags are statics and the destructor runs only after the last row, so each is
        // lowered here.
        if (c.flag) *c.flag = false;
    }
}

TEST_F(AssembledRun, NextAfterAnAccomplishedMissionLoadsTheNextMissionsLevel) {
    startRiding(GameType::Missions);
    DataController::instance()->setCurrentMissionId(5);  // as the accomplished mission 4 left it
    GC::instance()->displayGameOver();
    GameOverController::instance()->displayGameOverScreen(true);
    engine::ui::click(world, "GameOver/container/panel/nextButton");
    // This has to stop the test when no scene is pending, because the next line dereferences the
    // optional.
    ASSERT_TRUE(world.pendingScene());
    // rfind with position 0 is a test for the prefix, so a village scene in any weather passes.
    EXPECT_EQ(world.pendingScene()->rfind("village_", 0), 0u) << *world.pendingScene();
    EXPECT_EQ(ApplicationController::currentGameType(), GameType::Missions);
    EXPECT_EQ(ApplicationController::currentLaneType, LaneType::Twoway) << "mission 5 counts wrong-lane time";
}

TEST_F(AssembledRun, ARacingRunReachesItsFinishLineAtTheRacesDistance) {
    RacingController& racing = addRaceCatalogue();
    racing.currentRace()->raceMode = RaceMode::Normal;
    // The first load serves only to read the level's length. The race distance is derived from it
    // and must be set before the second load, which builds the run under test.
    const float length = [this] {
        loadRun("village_day", GameType::Racing);
        return LevelController::instance()->levelLength;
    }();
    // The finish lies beyond one loop, so the line cannot stand on the road from the start. With a
    // length of 1000 the distance is 1500, and after one loop the line has to stand at z 500.
    racing.currentRace()->distance = length + 500.0f;
    loadRun("village_day", GameType::Racing);
    input({});
    run(1.6f);
    engine::Object* line = GC::instance()->finishLine;
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->transform.position().z, 0.0f) << "out of sight while the race is longer than a loop";
    // The same jump as in the traffic test: one more frame makes the bike loop.
    bike().transform().localPosition.z = length + 19.9f;
    hold({"up"}, kFrame);
    ASSERT_FLOAT_EQ(bike().totalDistance, length);
    // Ridden distance plus the line's place on the road must give the race distance: 1000 + 500 =
    // 1500 in the example above.
    EXPECT_FLOAT_EQ(bike().totalDistance + line->transform.position().z, racing.currentRace()->distance);
}

TEST_F(AssembledRun, OnlyABikeWithNitroShowsTheNitroAndLiftButtons) {
    for (const auto& [model, shown] : {std::pair{"Wasp125", false}, std::pair{"Ferret250", true}}) {
        SCOPED_TRACE(model);
        startRiding(GameType::FreeRide, model);
        const InputController* controls = InputController::instance();
        EXPECT_EQ(controls->nitroButtonGO->activeSelf(), shown);
        EXPECT_EQ(controls->frontLiftButtonGO->activeSelf(), shown);
    }
}

// Whole missions judged on the run scene: one ridden by the autopilot, two from recorded
// states of a run written into the run's figures as the frames go by.
TEST_F(AssembledRun, AFreshProfileRidesMissionOneToItsCompletion) {
    startRiding(GameType::Missions);
    ASSERT_EQ(MissionsManager::instance()->GetCurrentMissionID(), 1) << "Ride 1 km";
    // The ride goes in slices of a second and stops at the first slice that ends with the mission
    // finished. The limit of 120 s keeps a mission that never finishes from looping forever.
    for (float t = 0; t < 120 && !GC::instance()->isMissionFinished; t += 1.0f) ride(1.0f);
    ASSERT_TRUE(GC::instance()->isMissionFinished);
    EXPECT_GE(bike().getDistance(), 1.0f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME) << "the flag waves for a second";
    run(1.1f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_TRUE(GameOverController::isOpen());
    EXPECT_EQ(GameOverController::instance()->title->text, "Mission 1 completed");
    EXPECT_EQ(DataController::instance()->currentMissionId(), 2);
}

TEST_F(AssembledRun, MissionsJudgedFromRecordedRunStates) {
    // A state is written once, in the first frame whose elapsed time has reached its moment. The
    // states of a case must therefore be in rising order of time.
    struct State {
        float at;  // seconds of mission play
        float score;
        bool nitroUsed;
    };
    struct Case {
        int mission;
        std::vector<State> states;
        bool completed;
        float settledBy;
    };
    const Case cases[] = {
        {9, {{5, 4000, false}, {10, 9999, false}, {12, 10000, false}}, true, 12.2f},  // "0:10000"
        {6, {{5, 2000, false}, {8, 3000, true}, {9, 6000, false}}, false, 8.2f},      // "2:1;0:5000;3:1"
        {17, {{20, 5999, false}, {30, 6000, false}}, true, 30.2f},                    // "2:1;0:6000;3:1"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        // startRiding is not used here because it would run the countdown before the mission could
        // be chosen. The id has to be set between the load and the first frames of the countdown.
        loadRun("village_day", GameType::Missions);
        DataController::instance()->setCurrentMissionId(c.mission);
        input({});
        run(1.6f);
        TrafficController::hideTraffic();
        std::size_t next = 0;
        // A mission that never settles leaves the loop at 70 s and then fails the settledBy check,
        // whose bounds are all far lower.
        while (!GC::instance()->isMissionFinished && GC::elapsedTimeFromStartGame < 70) {
            // The state is written before the frame, so that same frame can judge it. Mission 9
            // gets its 10000 points at 12 s and must settle before 12.2 s. Mission 6 fails at 8 s
            // on the used nitro, so its 6000 points of 9 s are never written.
            if (next < c.states.size() && GC::elapsedTimeFromStartGame >= c.states[next].at) {
                GC::selfScore = c.states[next].score;
                GC::isNitroUsed = c.states[next].nitroUsed;
                ++next;
            }
            world.frame(kFrame);
        }
        EXPECT_LT(GC::elapsedTimeFromStartGame, c.settledBy);
        run(1.1f);
        ASSERT_TRUE(GameOverController::isOpen());
        EXPECT_EQ(GameOverController::instance()->isMissionCompleted, c.completed);
        // Only a completed mission moves the profile on: 9 becomes 10, while the failed 6 stays 6.
        EXPECT_EQ(DataController::instance()->currentMissionId(), c.completed ? c.mission + 1 : c.mission);
    }
}

// The scripted free ride, played frame by frame on an open road by a bike that can lift:
// each control it scripts acts while the bike rides.
TEST_F(AssembledRun, TheScriptedRidesControlsEachActWhileRiding) {
    std::string error;
    auto script =
        engine::InputTimeline::load(std::string(LANESPLIT_DATA_DIR) + "/../tests/app/data/free_ride.json", error);
    ASSERT_TRUE(script) << error;
    loadRun("village_night", GameType::FreeRide, LaneType::Oneway, "Ferret250");
    script->next();  // the scene's first frame
    long frame = 1;
    // Each map is keyed by frame and holds the state after that frame.
    std::map<long, float> speed, lift, x;
    std::map<long, GameStatus> status;
    // The last check reads frame 1550. With a shorter loop, operator[] would quietly insert a zero
    // value for the frames not recorded.
    while (frame <= 1550) {
        input(script->next());
        world.frame(kFrame);
        if (frame == 230) TrafficController::hideTraffic();
        speed[frame] = bike().currentSpeed;
        lift[frame] = bike().frontLiftAngle;
        x[frame] = bike().transform().localPosition.x;
        status[frame] = GC::gameStatus();
        ++frame;
    }
    // Nitro (420-520) quadruples the gain of the gas alone (380-420).
    const float gas = (speed[420] - speed[380]) / 40, nitro = (speed[470] - speed[430]) / 40;
    EXPECT_GT(gas, 0.0f);
    // Both gains are averages per frame over 40 frames. The nitro window opens ten frames after
    // the key goes down, and a bound of 2.5 leaves room below the full fourfold gain.
    EXPECT_GT(nitro, 2.5f * gas) << "gas " << gas << " nitro " << nitro;
    // The lift (560-620) raises the front.
    EXPECT_GT(lift[615], 0.3f);
    EXPECT_LT(lift[700], lift[615]) << "and lowers it when let go";
    // The first steer (640-700) takes the bike one lane to the left.
    EXPECT_EQ(road::laneOf(x[639]), 2);
    // Lanes are numbered from the left, so one lane to the left is one less.
    EXPECT_EQ(road::laneOf(x[705]), 1);
    // Escape pauses (1300) and resumes (1400) after its countdown.
    EXPECT_EQ(status[1290], GameStatus::INGAME);
    EXPECT_EQ(status[1310], GameStatus::PAUSED);
    EXPECT_EQ(status[1390], GameStatus::PAUSED);
    EXPECT_EQ(status[1550], GameStatus::INGAME);
}

}  // namespace
