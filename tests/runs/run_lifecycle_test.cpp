/*
 * Plays whole runs in a real scene, from the scene start through countdown, ride, pause and resume
 * to the end or a restart. Tests act by raising InputController events, clicking named screen
 * objects or sending the world to the background, and read the outcome from GameController's
 * class-wide status, the event counters, timeScale, screen objects and analytics. The clock moves
 * as tests step frames, so a delay is pinned by one check shortly before it ends and one shortly
 * after. State that the scene start depends on, such as the connection or a pinned preference, is
 * set before startRun.
 */
#include <gtest/gtest.h>

#include "run_scene_fixture.h"

#include <algorithm>
#include <string>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/animator.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/traffic_content.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"
#include "runs/pause_controller.h"
#include "runs/run_scenes.h"
#include "services/core/device_prefs.h"

namespace {

using GC = GameController;

// Counts GameController's class-wide events for one test. The callbacks capture this, and members
// are destroyed in reverse order of declaration: subs goes before the counters its callbacks write
// to, and both go before RunSceneTest's tear-down and its world.
struct RunFixture : RunSceneTest {
    int started = 0, paused = 0, resumed = 0, ended = 0, restarted = 0;
    std::vector<engine::Subscription> subs;

    // Subscribing here, before a scene is loaded, means that events raised during the first scene
    // start are counted too.
    RunFixture() {
        subs.push_back(GC::gameStarted.subscribe([this] { ++started; }));
        subs.push_back(GC::gamePaused.subscribe([this] { ++paused; }));
        subs.push_back(GC::gameResumed.subscribe([this] { ++resumed; }));
        subs.push_back(GC::gameEnded.subscribe([this] { ++ended; }));
        subs.push_back(GC::gameRestarted.subscribe([this] { ++restarted; }));
    }

    // Loads the scene with the choices stored, and runs its first frame (the scene start).
    void startRun(GameType type, LaneType lane = LaneType::Oneway) { loadRun("village_day", type, lane); }
    // Through the countdown into the race.
    void startRunning(GameType type, LaneType lane = LaneType::Oneway) {
        startRun(type, lane);
        // About 96 frames, which cover the 1.4 s countdown with some 0.2 s to spare. A failing
        // ASSERT_EQ leaves just this helper, so the calling test still goes on with its own
        // checks.
        run(1.6f);
        ASSERT_EQ(GC::gameStatus(), GameStatus::INGAME);
    }
    // Matches the event name exactly. RunSceneTest resets the platform for each test, so the
    // expected counts can be plain totals.
    int analyticsCount(const std::string& name) const {
        const auto& events = engine::Platform::current().analytics.events();
        return static_cast<int>(std::ranges::count(events, name, &engine::Analytics::Entry::name));
    }
    // Reads the value text of one row of the pause screen by its path. PauseScreen has to exist,
    // as the result of find is dereferenced. The helper is static, so it takes the world from
    // World::current() and not from the fixture's member.
    static std::string label(const std::string& row) {
        return engine::ui::get<engine::ui::Text>(*engine::World::current().find("PauseScreen"),
                                                 "container/rows/" + row + "/value")
            ->text;
    }
    float timeScale() const { return world.time().timeScale; }
};

TEST_F(RunFixture, AFreeRideCountsDownPausesResumesAndEnds) {
    startRun(GameType::FreeRide);
    EXPECT_EQ(ApplicationController::currentGameType(), GameType::FreeRide);
    EXPECT_EQ(GC::gameStatus(), GameStatus::STARTING);
    EXPECT_EQ(analyticsCount("level_start"), 1);
    ASSERT_NE(GC::carController, nullptr) << "the selected bike rides the run";
    EXPECT_EQ(GC::carController->model, ApplicationController::playerCar);
    ASSERT_NE(TrafficController::instance(), nullptr);
    EXPECT_TRUE(TrafficController::instance()->object().activeInHierarchy()) << "the bike is ready: traffic on";

    // 1.2 s falls short of the countdown and 1.2 + 0.4 = 1.6 s is past it, so the two checks
    // enclose the moment the ride begins.
    run(1.2f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::STARTING) << "the countdown runs 1.4 s";
    run(0.4f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    EXPECT_EQ(started, 1);

    // The figures of the run so far, taken when the pause screen opens.
    GC::selfScore = 12345.4f;
    // Makes totalDistance plus the bike's present z come to 1260, whatever distance it has covered
    // since the scene start, so that the distance row has a fixed text to be compared with.
    GC::carController->totalDistance = 1260.0f - GC::carController->transform().localPosition.z;
    GC::finalNearPassCount = 7;
    GC::finalHighspeedDuration = 3.26f;
    InputController::pausePressed.raise();
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(PauseController::isOpen);
    EXPECT_TRUE(engine::Platform::current().ads.bannerVisible());
    // The figures show the rounding of each row: 12345.4 becomes 12,345, a distance of 1260
    // becomes 1.3 KM and 3.26 s becomes 3.3 sec.
    EXPECT_EQ(label("score"), "12,345");
    EXPECT_EQ(label("distance"), "1.3 KM");
    EXPECT_EQ(label("nearpass"), "7");
    EXPECT_EQ(label("highspeed"), "3.3 sec");
    EXPECT_FALSE(world.find("PauseScreen/container/rows/wronglane")->activeSelf()) << "one-way road";

    engine::ui::click(world, "PauseScreen/container/buttons/resume");
    EXPECT_FALSE(PauseController::isOpen);
    EXPECT_FALSE(engine::Platform::current().ads.bannerVisible());
    // The resume countdown advances although timeScale is still 0, so it cannot hang on scaled
    // time. Status and timeScale change back together at its end, and started stays at 1 because a
    // resume is not a new start.
    run(1.2f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED) << "the resume countdown keeps the run paused";
    EXPECT_EQ(timeScale(), 0.0f);
    run(0.4f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(timeScale(), 1.0f);

    // endGame does not end the run at once: 0.9 s later the bike is still moving and the status is
    // still INGAME.
    GC::instance()->endGame();
    run(0.9f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    EXPECT_GT(GC::carController->currentSpeed, 0.0f);
    // Steps at most 20 more frames, about a third of a second, and stops on the first one with
    // GAMEOVER, so the speed is read right at the end of the run. The bound lets a run that never
    // ends fail the next check instead of looping forever.
    for (int i = 0; i < 20 && GC::gameStatus() != GameStatus::GAMEOVER; ++i) world.frame(kFrame);
    EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_EQ(GC::carController->currentSpeed, 0.0f) << "the bike stops with the end";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(world.find("InGameHUD/container")->activeSelf());
}

TEST_F(RunFixture, TheWrongLaneRowShowsOnATwoWayRoad) {
    startRunning(GameType::FreeRide, LaneType::Twoway);
    InputController::pausePressed.raise();
    EXPECT_TRUE(world.find("PauseScreen/container/rows/wronglane")->activeSelf());
}

TEST_F(RunFixture, PauseIsRefusedWhileAMessageBoxIsOpen) {
    startRunning(GameType::FreeRide);
    PopupController::display("title", "message");
    // The message box is given one frame after display before isOpen is asserted; the pause
    // request must come while it is open.
    world.frame(kFrame);
    ASSERT_TRUE(PopupController::isOpen());
    InputController::pausePressed.raise();
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(PauseController::isOpen);
}

TEST_F(RunFixture, RestartFromPauseCancelledLeavesTheRunUntouched) {
    startRunning(GameType::FreeRide);
    InputController::pausePressed.raise();
    // Taken after the run has started, so that the later comparison sees just what the restart
    // request adds.
    const int plays = DataController::playCount();
    InputController::restartPressed.raise();
    world.frame(kFrame);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(analyticsCount("level_failed"), 0) << "nothing is reported before the player confirms";

    engine::ui::click(world, "Popup/container/buttons/button0");  // cancel
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED);
    EXPECT_TRUE(PauseController::isOpen);
    EXPECT_EQ(restarted, 0);
    EXPECT_EQ(DataController::playCount(), plays);
    EXPECT_EQ(analyticsCount("level_failed"), 0);
}

// Follows the confirmed path: the click itself reports the failed level, closes the pause screen,
// restores timeScale and puts the run back to STARTING, all before another frame is stepped. The
// second countdown then raises gameStarted again, which makes started 2.
TEST_F(RunFixture, RestartFromPauseConfirmedStartsAgain) {
    startRunning(GameType::FreeRide);
    InputController::pausePressed.raise();
    const int plays = DataController::playCount();
    InputController::restartPressed.raise();
    world.frame(kFrame);
    engine::ui::click(world, "Popup/container/buttons/button1");  // yes
    EXPECT_EQ(analyticsCount("level_failed"), 1);
    EXPECT_EQ(GC::gameStatus(), GameStatus::STARTING);
    EXPECT_EQ(restarted, 1);
    EXPECT_FALSE(PauseController::isOpen);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(DataController::playCount(), plays + 1);
    run(1.6f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    EXPECT_EQ(started, 2);
}

TEST_F(RunFixture, ThePendingEndOfARunIsCancelledByTheNextRunStart) {
    startRunning(GameType::FreeRide);
    GC::instance()->endGame();
    // Half a second is less than the 0.9 s for which a run is known to go on after endGame, so the
    // end is still pending when the restart comes.
    run(0.5f);
    InputController::restartPressed.raise();  // in game: restarts at once
    EXPECT_EQ(GC::gameStatus(), GameStatus::STARTING);
    // Long enough to pass both the moment the old end was due and the new countdown. An end that
    // had survived the restart would show as ended == 1 or as GAMEOVER.
    run(3.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
}

TEST_F(RunFixture, GoingToTheBackgroundPausesAnOfflineRun) {
    startRunning(GameType::FreeRide);
    world.applicationPause(true);
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED);
    world.applicationPause(false);
    EXPECT_EQ(GC::gameStatus(), GameStatus::PAUSED) << "the player resumes from the pause screen";
}

TEST_F(RunFixture, AnOnlineRaceSurvivesShortAbsencesOnly) {
    struct Case {
        float away;
        bool lost;
    };
    // The permitted absence lies between 2.5 s and 3.5 s. Both cases use the same world, so the
    // second one loads the scene over the first run; the lost race comes last, as it leaves
    // timeScale at 0 and a message box open.
    for (const Case c : {Case{2.5f, false}, Case{3.5f, true}}) {
        SCOPED_TRACE(c.away);
        MultiplayerConnection::isConnected = true;
        startRunning(GameType::Multiplayer);
        world.applicationPause(true);
        const float startTime = GC::gameStartTime;
        const double left = world.time().unscaledTime;
        run(c.away);
        // run steps whole frames, so the real absence can differ from c.away by a frame. Measuring
        // it on the unscaled clock keeps the comparison below within 1e-3.
        const auto away = static_cast<float>(world.time().unscaledTime - left);
        world.applicationPause(false);
        if (c.lost) {
            EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
            EXPECT_EQ(timeScale(), 0.0f);
            world.frame(kFrame);
            EXPECT_TRUE(PopupController::isOpen());
        } else {
            EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
            // The start time is moved back by the absence: a start at 10 with 2.5 s away becomes
            // 7.5, which makes the elapsed time 2.5 s longer.
            EXPECT_NEAR(GC::gameStartTime, startTime - away, 1e-3f) << "the run clock counts the time away";
        }
    }
}

TEST_F(RunFixture, ALostConnectionAtTheStartEndsAnOnlineRaceAfterItsLabel) {
    MultiplayerConnection::isConnected = false;
    startRunning(GameType::Multiplayer);
    EXPECT_TRUE(world.find("InGameHUD/connectionlost")->activeSelf());
    // The race goes on under the label for a while: it is still INGAME 3.5 s after this point and
    // over by 3.5 + 0.6 = 4.1 s.
    run(3.5f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    run(0.6f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_FALSE(world.find("InGameHUD/connectionlost")->activeSelf());
    world.frame(kFrame);
    ASSERT_TRUE(PopupController::isOpen());
    engine::ui::click(world, "Popup/container/buttons/button0");
    // The click only requests the main menu; no frame is stepped afterwards, so the scene is still
    // pending here.
    EXPECT_EQ(world.pendingScene(), std::optional<std::string>("mainmenu")) << "ok leaves the run";
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(ApplicationController::shouldForwardToRooms);
    // RunSceneTest's destructor does not set this flag itself, so the test puts it back for those
    // that follow.
    ApplicationController::shouldForwardToRooms = false;
}

TEST_F(RunFixture, TheStartCountdownWaitsFirstOnlyInTheAdvertisingExperiment) {
    Orvantis::DevicePrefs::SetInt("abcustom_anzu_v0", 1);  // a tester pinned the group
    startRun(GameType::FreeRide);
    // Without the experiment the ride would be under way after 1.4 s. Here it starts between 3.2 s
    // and 3.6 s, which leaves a wait of about 2 s ahead of the countdown.
    run(3.2f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::STARTING);
    run(0.4f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
}

TEST_F(RunFixture, TheFlagAnimationPlaysUnderTheRaceCameraAndTheCountdownHidesIt) {
    startRunning(GameType::FreeRide);
    GC::instance()->displayFlagAnimation();
    engine::Object* flag = world.find("FlagCamera");
    ASSERT_TRUE(flag->activeSelf());
    EXPECT_EQ(flag->getComponent<engine::Animator>()->state, "flagAnimation");
    // Starting the countdown, even from 0, has to switch the flag camera off again.
    InGameController::instance()->startTimer(0);
    EXPECT_FALSE(flag->activeSelf());
}

TEST_F(RunFixture, AnOpponentSentWithAnUnknownBikeRidesOurDefaultBesideThePlayer) {
    MultiplayerConnection::isConnected = true;
    GameData game;
    game.IsPlayer1 = true;
    // None of the three values can be used as sent: the model is not in the catalogue, -1 lies
    // below the first option and 1000 is far too high. The run must still get an opponent, on the
    // catalogue's first bike.
    game.Opponent.CarData.CarModel = "Cars/../../secret";
    game.Opponent.CarData.ColorID = -1;
    game.Opponent.CarData.DecalID = 1000;
    MultiplayerConnection::GameData = game;
    startRun(GameType::Multiplayer);
    ASSERT_NE(GC::opponentController, nullptr);
    EXPECT_EQ(GC::opponentController->model, BikeCatalogue::current().cars.front().model);
    EXPECT_EQ(GC::opponentController->carType, CarType::OPPONENT);
    // Checked straight after the scene start, while the countdown holds the run in STARTING. The
    // two bikes stand at mirrored x positions, 1.75 and -1.75, according to IsPlayer1.
    EXPECT_FLOAT_EQ(GC::carController->object().transform.position().x, 1.75f) << "player 1 starts on the right";
    EXPECT_FLOAT_EQ(GC::opponentController->object().transform.position().x, -1.75f);
}

TEST_F(RunFixture, AnOnlineRoomWithoutDistanceHasNoFinishLine) {
    MultiplayerConnection::isConnected = true;
    MultiplayerConnection::SelectedRoomType.TargetDistance = 0;
    startRun(GameType::Multiplayer);
    EXPECT_EQ(GC::instance()->finishLine, nullptr);
}

// A profile naming a bike the catalogue does not hold (damaged, or edited by hand) still rides:
// the catalogue's first bike, the stored name kept and logged cut short.
TEST_F(RunFixture, AStoredBikeTheCatalogueDoesNotHoldRidesTheFirstBike) {
    // Created before loadRun so that errors logged during the scene start are captured.
    engine::LogCapture log;
    const std::string stored = "Nope" + std::string(3000, 'Z');
    loadRun("village_day", GameType::FreeRide, LaneType::Oneway, stored);
    run(2.0f);
    ASSERT_NE(GC::carController, nullptr) << "the run has a bike";
    EXPECT_EQ(GC::carController->model, BikeCatalogue::current().cars.front().model);
    EXPECT_GT(GC::carController->transform().localPosition.z, 1.0f) << "and it rides";
    EXPECT_EQ(DataController::instance()->lastSelectedCarModel(), stored);
    // Without this check the loop below would pass on an empty log. The stored name has 3004
    // characters, so a message under 300 cannot contain all of it.
    ASSERT_FALSE(log.errors().empty());
    for (const std::string& e : log.errors())
        EXPECT_LT(e.size(), 300u) << "the stored name is cut: " << e.substr(0, 120);
}

}  // namespace
