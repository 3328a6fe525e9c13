/*
 * Drives the in-game HUD in a small world without a loaded run: tests write the static run state,
 * the bike's fields and the stored settings, let frames pass, then read back labels, badges and
 * popups. HudTest supplies the bike and the HUD, and its refresh() gets the readouts past their
 * own update interval. The countdown tests go through runCountdown(), which times the HUD's two
 * events and its label in real seconds. The run state is static and outlives each fixture object,
 * so the destructor puts back the bike pointer, the game status and the time scale.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "riding/car_controller.h"
#include "run_screens_fixture.h"
#include "runs/hud_format.h"
#include "runs/in_game_controller.h"

namespace {

using GC = GameController;

struct HudTest : RunScreensTest {
    InGameController* hud = nullptr;
    CarController* bike = nullptr;

    // The quality level and GC::carController are set before the HUD is created, so its first
    // frame already finds the bike it reads.
    HudTest() {
        DataController::setQualityLevel(2);
        bike = &world.createObject("bike")->addComponent<CarController>();
        bike->setEnabled(false);  // the readouts only read it
        GC::carController = bike;
        hud = &InGameController::create(world);
        world.frame(1 / 60.0f);
    }
    // This body runs before the inherited world goes, so the static pointer never outlasts the
    // bike. A time scale left at 0 by the pause test is undone here too.
    ~HudTest() override {
        GC::carController = nullptr;
        GC::setGameStatus(GameStatus::INGAME);
        world.time().timeScale = 1;
    }
    // nextUIUpdate holds back the readouts between updates; at 0 the very next frame writes them,
    // whatever the quality level.
    void refresh() {
        InGameController::nextUIUpdate = 0;
        world.frame(1 / 60.0f);
    }
};

TEST(HudFormat, SpeedIsRoundedUpAndZeroWhenCrashed) {
    struct Case {
        float kmh;
        bool kmhUnit;
        bool crashed;
        const char* text;
    };
    // Rounding is up, after the unit conversion: 100 km/h is 62.1 mph and reads 63, and 0.2 reads
    // 1, so a moving bike never shows 0. A crash overrides even 250.
    for (const Case c : {Case{0.2f, true, false, "1"}, Case{0, true, false, "0"}, Case{120.0f, true, false, "120"},
                         Case{100.0f, false, false, "63"}, Case{250.0f, true, true, "0"}}) {
        SCOPED_TRACE(c.kmh);
        EXPECT_EQ(hud_format::speedText(c.kmh, c.kmhUnit, c.crashed), c.text);
    }
}

TEST_F(HudTest, DistanceWithAndWithoutTheRaceTotal) {
    struct Case {
        GameType type;
        float raceMetres;
        bool kmh;
        const char* text;
    };
    bike->totalDistance = 1250;
    // The total appears only in a race whose distance is not zero. 1250 m of 5000 m is 1.25/5.00
    // in kilometres and 0.78/3.11 in miles; free ride and police ignore the 5000.
    for (const Case c : {Case{GameType::Racing, 5000, true, "1.25/5.00"},
                         Case{GameType::Racing, 5000, false, "0.78/3.11"}, Case{GameType::Racing, 0, true, "1.25"},
                         Case{GameType::FreeRide, 5000, true, "1.25"}, Case{GameType::Police, 5000, false, "0.78"}}) {
        SCOPED_TRACE(c.text);
        ApplicationController::setCurrentGameType(c.type);
        racing->currentRacingType = RacingType::NormalRacing;
        map().races[static_cast<std::size_t>(map().currentRaceId)].distance = c.raceMetres;
        data->setSpeedUnitKMH(c.kmh);  // the HUD listens while enabled
        refresh();
        EXPECT_EQ(hud->distanceValueLabel->text, c.text);
        EXPECT_EQ(hud->distanceUnitLabel->text, c.kmh ? "KM" : "MI");
        EXPECT_EQ(hud->speedUnitLabel->text, c.kmh ? "kmh" : "mph");
    }
}

TEST_F(HudTest, ReadoutsAndBadges) {
    bike->currentSpeed = 99.1f;
    GC::selfScore = 1234.9f;
    GC::selfScoreMultiplier = 2;
    // The multiplier's ring drains from the last near miss, so a miss stamped now leaves it almost
    // full after the one frame refresh() runs.
    GC::lastSelfNearPassTime = static_cast<float>(world.time().time);
    GC::currentHighSpeedDuration = 3.44f;
    ApplicationController::currentLaneType = LaneType::Oneway;
    GC::currentOppositeLaneDuration = 2;
    refresh();
    EXPECT_EQ(hud->speedValueLabel->text, "100");
    EXPECT_EQ(hud->scoreValueLabel->text, "1234");
    EXPECT_EQ(hud->multiplierValueLabel->text, "x2");
    EXPECT_FLOAT_EQ(hud->scoreRect->anchoredPosition.x, -65);
    EXPECT_EQ(hud->multiplierBG->color, hud->greenColor);
    EXPECT_NEAR(hud->multiplierFG->fillAmount, 1.0f, 0.01f);
    EXPECT_EQ(hud->highSpeedValueLabel->text, "3.4 " + engine::Localization::instance().get("seconds"));
    EXPECT_FALSE(hud->wrongWayIsActive);  // one-way road

    // With the multiplier back at 1 the score slides home from -65 to 2 and the badge turns white.
    // The bike's currentSpeed is still 99.1, so the "0" comes from the crash alone.
    GC::selfScoreMultiplier = 1;
    GC::currentHighSpeedDuration = 0;
    bike->carStatus = CarStatus::CRASHED;
    refresh();
    EXPECT_EQ(hud->speedValueLabel->text, "0");
    EXPECT_FLOAT_EQ(hud->scoreRect->anchoredPosition.x, 2);
    EXPECT_EQ(hud->multiplierBG->color, glm::vec4(1.0f));
    EXPECT_FALSE(hud->highSpeedIsActive);

    // The opposite-lane time has been 2 all along; only the lane type kept the badge off until
    // now.
    ApplicationController::currentLaneType = LaneType::Twoway;
    refresh();
    EXPECT_TRUE(hud->wrongWayIsActive);
    EXPECT_FLOAT_EQ(hud->distanceRect->anchoredPosition.x, -65);
}

TEST_F(HudTest, LowQualityRefreshesAtMostFiveTimesASecond) {
    DataController::setQualityLevel(1);
    hud->start();
    refresh();
    GC::selfScore = 50;
    // 0.1 s after the refresh is short of the 0.2 s step, so the old score stays; the next frame
    // brings it to 0.21 s and the new one shows.
    world.frame(0.1f);
    EXPECT_EQ(hud->scoreValueLabel->text, "0");
    world.frame(0.11f);
    EXPECT_EQ(hud->scoreValueLabel->text, "50");
}

// When the two events came and when the label went off, in real seconds from the start.
struct Timeline {
    // Each stays empty if its moment never came, so the tests assert them before dereferencing.
    std::optional<double> began, ended, labelOff;
};

Timeline runCountdown(engine::World& world, InGameController& hud) {
    Timeline t;
    // Unscaled time, because the resume countdown runs with timeScale at 0, where scaled time
    // stands still.
    const double start = world.time().unscaledTime;
    // The handlers hold t and start by reference, so they are valid only while this function runs.
    auto b = InGameController::screenTimerBegan.subscribe([&] { t.began = world.time().unscaledTime - start; });
    auto e = InGameController::screenTimerEnded.subscribe([&] { t.ended = world.time().unscaledTime - start; });
    hud.startTimer(2);
    // Gives up after 6 s of frames, well past the longest countdown expected here, 3.6 + 1.3 = 4.9
    // s. The label is looked at only after the end event, since being off earlier would not mean
    // the countdown is over.
    for (int i = 0; i < 60 * 6 && !t.labelOff; ++i) {
        world.frame(1 / 60.0f);
        if (t.ended && !hud.timerLabel->object().activeSelf()) t.labelOff = world.time().unscaledTime - start;
    }
    return t;
}

TEST_F(HudTest, CountdownAtARaceStart) {
    ApplicationController::setCurrentGameType(GameType::Racing);
    GC::setGameStatus(GameStatus::STARTING);
    // startTimer() gets the same 2 here as in the resume test; the game status makes the
    // difference between 3.6 s and 1.4 s.
    const Timeline t = runCountdown(world, *hud);
    ASSERT_TRUE(t.began && t.ended && t.labelOff);
    EXPECT_NEAR(*t.began, 0, 0.02);
    EXPECT_NEAR(*t.ended, 3.6, 0.05);
    EXPECT_NEAR(*t.labelOff - *t.ended, 1.3, 0.05);
}

TEST_F(HudTest, ResumeCountdownRunsWhileTheGameIsPaused) {
    GC::setGameStatus(GameStatus::PAUSED);
    world.time().timeScale = 0;
    const Timeline t = runCountdown(world, *hud);
    ASSERT_TRUE(t.ended && t.labelOff);
    EXPECT_NEAR(*t.ended, 1.4, 0.05);
    EXPECT_NEAR(*t.labelOff, 1.9, 0.05);
    EXPECT_EQ(hud->timerLabel->text, engine::Localization::instance().get("go"));
}

TEST_F(HudTest, CrackedGlassOnlyInCockpitCamerasAboveLowestQuality) {
    struct Case {
        CameraMode mode;
        int quality;
        bool shown;
    };
    for (const Case c :
         {Case{CameraMode::FRONT, 1, true}, Case{CameraMode::HOOD, 2, true}, Case{CameraMode::FRONT, 0, false},
          Case{CameraMode::TOP, 2, false}, Case{CameraMode::BACK, 2, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.quality);
        data->setCameraMode(c.mode);  // no race camera here: the HUD reads the stored mode
        DataController::setQualityLevel(c.quality);
        hud->displayBrokenGlass(true);
        world.frame(1 / 60.0f);
        EXPECT_EQ(hud->brokenGlassLeftGO->activeSelf(), c.shown);
        // 190 frames, a little over 3 s: the glass must have gone by itself, which also gives the
        // next case a clean start.
        for (int i = 0; i < 60 * 3 + 10; ++i) world.frame(1 / 60.0f);
        EXPECT_FALSE(hud->brokenGlassLeftGO->activeSelf());
    }
}

TEST_F(HudTest, NearMissPopupsRiseFadeAndReuseTheOldestText) {
    data->setCameraMode(CameraMode::BACK);
    const std::size_t texts = hud->nearPassTexts.size();
    ASSERT_GE(texts, 2u);
    InGameController::currentNearPassIndex = 0;
    // One call more than there are texts, so the last call wraps to the first text and leaves the
    // index at 1. With three texts the slots used are 0, 1, 2, 0. A single text would leave the
    // index at 0, hence the assert above.
    for (std::size_t i = 0; i <= texts; ++i) hud->playNearMissAnimation(0.0f, 200);
    EXPECT_EQ(InGameController::currentNearPassIndex, 1);
    engine::ui::Text* first = hud->nearPassTexts.front();
    EXPECT_EQ(first->text, "+200");
    EXPECT_TRUE(first->object().activeSelf());
    for (int i = 0; i < 33; ++i) world.frame(1 / 60.0f);  // past 0.5 s of 0.6
    EXPECT_LT(first->color.a, 0.5f);
    // 43 frames in all, about 0.72 s, so the 0.6 s popup is over and its text is switched off.
    for (int i = 0; i < 10; ++i) world.frame(1 / 60.0f);
    EXPECT_FALSE(first->object().activeSelf());
    const glm::vec2 start = hud->calculateNearPassPosition(0.0f);
    EXPECT_FLOAT_EQ(start.x, 0.5f * hud->nearPassContainer->sizeDelta.x);
    EXPECT_FLOAT_EQ(start.y, 220.0f);
}

}  // namespace

namespace {

TEST_F(HudTest, TopCameraPopupFollowsTheBikeOnScreen) {
    engine::Object* eye = world.createObject("camera");
    eye->addComponent<engine::Camera>();
    data->setCameraMode(CameraMode::TOP);
    const float width = hud->nearPassContainer->sizeDelta.x;
    // On the camera's axis a side of 1 puts the popup at 0.6 of the width, a tenth right of the
    // middle. Moving the bike 3 to the right must carry the popup along.
    bike->transform().localPosition = {0, 0, 10};
    EXPECT_NEAR(hud->calculateNearPassPosition(1.0f).x, 0.6f * width, 0.5f);
    bike->transform().localPosition = {3, 0, 10};
    EXPECT_GT(hud->calculateNearPassPosition(1.0f).x, 0.6f * width + 10);
    GC::isfrontLiftActive = true;
    const glm::vec2 lifted = hud->calculateNearPassPosition(0.0f);
    // The flag is static and the fixture does not reset it, so it is cleared before the
    // expectation.
    GC::isfrontLiftActive = false;
    EXPECT_FLOAT_EQ(lifted.y, 120.0f);
}

}  // namespace

namespace {

TEST_F(HudTest, TheRunsNearMissesReachThePopups) {
    data->setCameraMode(CameraMode::BACK);
    InGameController::currentNearPassIndex = 0;
    GC::selfScoreMultiplier = 3;
    // Enters through the run's own call rather than playNearMissAnimation(), so the link between
    // the two is tested. No frame follows: the popup must be up when the call returns.
    GC::playerMadeNearPass(-1.0f, "sedan_red");
    EXPECT_EQ(hud->nearPassTexts.front()->text, "+300");
    EXPECT_TRUE(hud->nearPassTexts.front()->object().activeSelf());
}

}  // namespace
