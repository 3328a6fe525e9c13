/*
 * Opens the results screen in a simulated world and checks what the player sees and what reaches
 * the profile. Opening computes and pays the run at once; the frames that follow only move the
 * displayed numbers, and a completed advert pays the same amount a second time. The tests
 * therefore set the static run values before opening, then drive frames and a simulated ad
 * platform and compare coins, labels and buttons. One test kills a forked process in the middle of
 * the payment to show that the profile is written as a whole or not at all.
 */
#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/ui/lookup.h"
#include "run_screens_fixture.h"
#include "runs/game_over_controller.h"
#include "runs/results_format.h"

namespace {

using GC = GameController;

// Shares the run state of the base fixture and adds the screen, the ad platform and a way to let
// time pass.
struct ResultsScreenTest : RunScreensTest {
    GameOverController* screen = &GameOverController::create(world);
    engine::Ads& ads() { return engine::Platform::current().ads; }

    // A free ride worth 1,234 coins: 12.34 km.
    void freeRide() {
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        // With one race and no prize the reference race adds nothing, so the distance alone
        // decides the amount: 12.345 * 100 = 1234.5, cut to 1234.
        map().races.resize(1);
        map().races[0].prizeCoin = 0;
        map().races[0].prizeXP = 0;
        GC::finalDistance = 12.345f;
        GC::finalNearPassCount = 0;
    }
    // Adds up float steps, so rounding can cause one frame more than seconds / step; expectations
    // should hold after that extra frame too.
    void frames(float seconds, float step) {
        for (float t = 0; t < seconds; t += step) world.frame(step);
    }
};

// The balance must be complete before any frame has run, since a player may leave during the
// animation. The three seconds of frames afterwards prove that the count-up adds nothing to it.
// Only the total label groups its digits; the two reward labels do not.
TEST_F(ResultsScreenTest, OpeningPaysTheRunOnceAtOnce) {
    freeRide();
    const int before = data->coins();
    screen->displayGameOverScreen(false);
    EXPECT_TRUE(GameOverController::isOpen());
    EXPECT_EQ(screen->totalCoins, 1234);
    EXPECT_EQ(data->coins(), before + 1234);
    EXPECT_EQ(screen->totalCoinsLabel->text, "1,234C");
    EXPECT_EQ(screen->initialRewardLabel->text, "1234C");
    EXPECT_EQ(screen->multipliedRewardLabel->text, "2468C");
    frames(3.0f, 1 / 30.0f);
    EXPECT_EQ(data->coins(), before + 1234);
}

TEST_F(ResultsScreenTest, TheDoublingPaysExactlyOnceMore) {
    freeRide();
    // Keeps an interstitial from coming between the opening and the rewarded advert.
    ads().interstitialReady = false;
    const int before = data->coins();
    screen->displayGameOverScreen(false);
    screen->watchRewardedVideo();
    ads().completeNow();
    frames(1.3f, 1 / 60.0f);  // the reward reaches the game a second after the advert's end
    // The balance and the label show 2468, while totalCoins keeps the plain 1234 of the run, as
    // the check at the end of the test confirms.
    EXPECT_EQ(data->coins(), before + 2 * 1234);
    EXPECT_EQ(screen->totalCoinsLabel->text, "2,468C");
    EXPECT_FALSE(screen->watchAndMultiplyButton->activeSelf());
    // A second advert on the same screen brings no second payment.
    screen->watchRewardedVideo();
    ads().completeNow();
    frames(1.3f, 1 / 60.0f);
    EXPECT_EQ(data->coins(), before + 2 * 1234);
    EXPECT_EQ(screen->totalCoins, 1234);
}

// Skipping must neither pay nor use up the offer, so the button stays and the player can try
// again.
TEST_F(ResultsScreenTest, ASkippedAdvertLeavesTheOffer) {
    freeRide();
    ads().interstitialReady = false;
    screen->displayGameOverScreen(false);
    const int paid = data->coins();
    screen->watchRewardedVideo();
    ads().skipNow();
    frames(1.3f, 1 / 60.0f);
    EXPECT_EQ(data->coins(), paid);
    EXPECT_TRUE(screen->watchAndMultiplyButton->activeSelf());
}

TEST_F(ResultsScreenTest, CountUpEndsOnTheFinalValuesAtFiveFramesASecond) {
    ApplicationController::setCurrentGameType(GameType::Police);
    ApplicationController::currentLaneType = LaneType::Twoway;
    map().lastRaceId = 1;
    map().races[1].prizeCoin = 1000;
    GC::finalDistance = 2.5f;
    GC::finalNearPassCount = 10;
    GC::finalEliminatedPolice = 3;
    GC::finalHighspeedDuration = 4.2f;
    GC::finalFrontliftDuration = 1.5f;
    GC::finalWrongLaneDuration = 7.0f;
    GC::finalScore = 12345;
    ads().interstitialReady = false;  // an interstitial would pause the count-up
    screen->displayGameOverScreen(false);
    // Before the first frame the count-up stands at zero, although the coins are already paid.
    EXPECT_EQ(screen->distanceCoinsLabel->text, "+0C");
    frames(2.4f, 0.2f);
    EXPECT_EQ(screen->scoreCoinsLabel->text, "223C");
    EXPECT_EQ(screen->eliminateCoinsLabel->text, "+300C");
    EXPECT_EQ(screen->distanceCoinsLabel->text, "+250C");
    EXPECT_EQ(screen->nearpassCoinsLabel->text, "+200C");
    EXPECT_EQ(screen->highspeedCoinsLabel->text, "+42C");
    EXPECT_EQ(screen->frontliftCoinsLabel->text, "+15C");
    EXPECT_EQ(screen->wronglaneCoinsLabel->text, "+28C");
    EXPECT_EQ(screen->levelXPLabel->text, "+" + std::to_string(screen->earnedXP) + " XP") << "experience, not coins";
    EXPECT_EQ(screen->scorePointsLabel->text, "12,345");
    EXPECT_EQ(screen->distancePointsLabel->text, "2.5 KM");
    EXPECT_EQ(screen->highspeedPointsLabel->text, "4.2 " + engine::Localization::instance().get("seconds"));
    EXPECT_TRUE(screen->wrongLaneRowGO->activeSelf());
    EXPECT_TRUE(screen->eliminateRowGO->activeSelf());
    EXPECT_FALSE(screen->gainMultiplierGO->activeSelf());
}

TEST_F(ResultsScreenTest, GainRowShowsThePercentageOnlyWhenNotOne) {
    freeRide();
    screen->displayGameOverScreen(false);
    EXPECT_FALSE(screen->gainMultiplierGO->activeSelf());
    // The gain is worked out on opening, so the screen is closed, the weather changed and the
    // screen opened again.
    screen->hideGameOverScreen();
    ApplicationController::currentWeatherType = WeatherType::Night;
    screen->displayGameOverScreen(false);
    EXPECT_TRUE(screen->gainMultiplierGO->activeSelf());
    EXPECT_EQ(screen->gainMultiplierLabel->text, "+20%");
}

// A win or a completed mission offers the next step; a failure offers restart and upgrade. After
// mission 100 nothing follows, so all three are hidden. A completed mission is titled with the id
// before the current one (7 gives 6), a failed one with the current id itself.
TEST_F(ResultsScreenTest, ButtonsAndTitleByOutcome) {
    struct Case {
        const char* name;
        GameType type;
        bool win;
        bool missionCompleted;
        int currentMission;
        bool next, restart, upgrade;
        std::string title;
    };
    const Case cases[]{
        {"won race", GameType::Racing, true, false, 1, true, false, false, "Game over"},
        {"lost race", GameType::Racing, false, false, 1, false, true, true, "Game over"},
        {"completed mission", GameType::Missions, false, true, 7, true, false, false, "Mission 6 completed"},
        {"last mission completed", GameType::Missions, false, true, 101, false, false, false, "Mission 100 completed"},
        {"failed mission", GameType::Missions, false, false, 7, false, true, true, "Mission 7 failed"},
    };
    // All cases use the same screen, and neighbouring rows differ in their buttons, so a button
    // left over from the previous opening would be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationController::setCurrentGameType(c.type);
        RacingUIController::isWin = c.win;
        data->setCurrentMissionId(c.currentMission);
        screen->displayGameOverScreen(c.missionCompleted);
        EXPECT_EQ(screen->nextButton->activeSelf(), c.next);
        EXPECT_EQ(screen->restartButton->activeSelf(), c.restart);
        EXPECT_EQ(screen->upgradeCarGO->activeSelf(), c.upgrade);
        EXPECT_EQ(screen->title->text, c.title);
        screen->hideGameOverScreen();
        world.frame(1 / 60.0f);
    }
}

TEST_F(ResultsScreenTest, ClosingTheOfferStampsTheInterstitialTimeOnce) {
    freeRide();
    screen->displayGameOverScreen(false);
    screen->CloseWatchAndMultiply();
    EXPECT_FALSE(screen->watchAndMultiplyButton->activeSelf());
    auto& store = engine::KeyValueStore::current();
    const int first = store.getInt("interstitialTimeStamp", 0);
    EXPECT_EQ(first, DataController::currentTimestamp());
    // A second stamp within the same second would look like the first, so a recognisable 5 takes
    // its place; closing again must leave it alone.
    store.setInt("interstitialTimeStamp", 5);
    screen->CloseWatchAndMultiply();
    EXPECT_EQ(store.getInt("interstitialTimeStamp", 0), 5);
}

TEST_F(ResultsScreenTest, TheRunControllerOpensTheScreenAtTheEnd) {
    freeRide();
    auto& run = world.createObject("GameController")->addComponent<GameController>();
    run.displayGameOver();
    EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_TRUE(GameOverController::isOpen());
    screen->hideGameOverScreen();
    EXPECT_FALSE(GameOverController::isOpen());
    EXPECT_FALSE(ads().bannerVisible());
    // The game status is static and outlives this test's world, so it is set back for whatever
    // runs next.
    GC::setGameStatus(GameStatus::INGAME);
}

// The payment changes experience, distance records and coins in turn. All of it has to become
// durable together: after a kill in between, the reopened file must show none of the changes.
TEST_F(ResultsScreenTest, AKillDuringThePayOutLeavesTheProfileAsBefore) {
    freeRide();
    GC::finalXP = 500;
    struct Profile {
        int coins;
        float level, bestDistance, freeRideBest;
        // Compares every field exactly, since an interrupted payment may not move even a float.
        bool operator==(const Profile&) const = default;
    };
    const auto read = [this] {
        // Opens the file again and makes that the current store, so the values come from what was
        // saved and not from memory.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        return Profile{engine::KeyValueStore::current().getInt("coins"), data->level(), data->highscoreForMaxDistance(),
                       data->getCustomRaceMaxDistance(LevelType::Village)};
    };
    const Profile before = read();
    // The coins are paid after the experience and the distance records: die right there.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Runs in the child only, so the parent can pay normally later. SIGKILL cannot be caught:
        // no destructor runs and no buffer is flushed.
        DataController::coinsChanged.add([] { std::raise(SIGKILL); });
        screen->displayGameOverScreen(false);
        // Reached only if no coins were paid. The normal exit then fails the WIFSIGNALED check,
        // and the child never goes on to run the parent's tests.
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(read() == before);

    // The same payment without the kill must save everything, which also shows that the
    // interrupted attempt left nothing blocking it.
    screen->displayGameOverScreen(false);
    const Profile paid = read();
    EXPECT_EQ(paid.coins, before.coins + 1234);
    EXPECT_GT(paid.level, before.level);
    EXPECT_FLOAT_EQ(paid.bestDistance, 12.345f);
    EXPECT_FLOAT_EQ(paid.freeRideBest, 12.345f);
}

}  // namespace

namespace {

TEST(ResultsFormat, TheGainIsAWholePercentageWithoutLeadingZeros) {
    struct Case {
        float gain;
        const char* text;
    };
    // 1.04f lies slightly below 1.04, so cutting (gain - 1) * 100 would show 3; the expected 4
    // needs rounding. 0.949 gives -5.1 and is shown as -5%.
    for (const Case c : {Case{1.04f, "+4%"}, Case{1.2f, "+20%"}, Case{0.949f, "-5%"}, Case{2.5f, "+150%"}})
        EXPECT_EQ(results_format::gainPercent(c.gain), c.text) << c.gain;
}

}  // namespace
