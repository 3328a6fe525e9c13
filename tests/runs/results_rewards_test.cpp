/*
 * Stages finished runs and checks what prepareValues() on the results screen makes of them: coins
 * by source, the gain multiplier, the total and the experience. The input lies in static fields of
 * several controllers, in the map and in the stored profile, so a test writes those first, then
 * calls prepareValues(), then reads the result fields of the screen. That state outlives a single
 * call, which is why the table tests put it back before arranging a row. Best scores and
 * achievements go through separate calls on the same screen.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "online/multiplayer_connection.h"
#include "run_screens_fixture.h"
#include "runs/game_over_controller.h"

namespace {

using GC = GameController;

// The member initializer can use world because the base class is constructed before this struct's
// own members.
struct ResultsRewardsTest : RunScreensTest {
    GameOverController* screen = &GameOverController::create(world);

    // Picks inputs whose shares can be followed by hand: 2.5 km at 100 coins each, 10 near passes
    // at 20 and 3 eliminations at 100.
    void policeAtNight() {
        ApplicationController::setCurrentGameType(GameType::Police);
        ApplicationController::currentWeatherType = WeatherType::Night;
        GC::finalDistance = 2.5f;
        GC::finalNearPassCount = 10;
        GC::finalEliminatedPolice = 3;
        GC::finalScore = 12345;
        // 12345 * 0.0033 is about 40.7 and the cast cuts it to 40, so with the reference race's 30
        // the run earns 70.
        GC::finalXP = static_cast<int>(12345 * 0.0033f);
        // The reference race adds a tenth of its coins and three tenths of its experience, here
        // 100 and 30.
        map().races[1].prizeCoin = 1000;
        map().races[1].prizeXP = 100;
        map().lastRaceId = 1;  // reference race 1
    }
    // Both arguments are places on the map. The prize is expected when the two are equal and
    // refused when played lies behind reached. A row that needs a defeat calls this first and then
    // sets isWin back to false.
    void wonRace(int played, int reached) {
        ApplicationController::setCurrentGameType(GameType::Racing);
        RacingUIController::isWin = true;
        racing->currentRacingType = RacingType::NormalRacing;
        map().currentRaceId = played;
        racing->lastPlayedRaceID = reached;
    }
};

// Score coins are 123 from 12345 points plus 100 from the reference race. The sum 250 + 200 + 300
// + 223 = 973 is multiplied by the night gain of 1.2 to 1167.6 and cut to 1167. Experience is not
// multiplied: it stays 40 + 30.
TEST_F(ResultsRewardsTest, PoliceChaseAtNightIsTheWorkedExample) {
    policeAtNight();
    screen->prepareValues();
    EXPECT_EQ(screen->distanceCoins, 250);
    EXPECT_EQ(screen->nearpassCoins, 200);
    EXPECT_EQ(screen->eliminateCoins, 300);
    EXPECT_EQ(screen->scoreCoins, 223);
    EXPECT_FLOAT_EQ(screen->gainMultiplier, 1.2f);
    EXPECT_EQ(screen->totalCoins, 1167);
    EXPECT_EQ(screen->earnedXP, GC::finalXP + 30);
}

// One row of the prize table. arrange gets the fixture as an argument, so the lambdas need no
// capture to reach its data, map and screen; the four numbers are what prepareValues() must leave
// in the fields of the same names.
struct Case {
    const char* name;
    std::function<void(ResultsRewardsTest&)> arrange;
    int scoreCoins;
    int raceBonusCoins;
    int totalCoins;
    int earnedXP;
};

TEST_F(ResultsRewardsTest, PrizeAndTotalByGameType) {
    const std::vector<Case> cases{
        {"custom free ride below 1",
         [](ResultsRewardsTest& t) {
             // A gain below 1 lowers the payment: (1000 + 200) * 0.94921875 = 1139.06, cut to
             // 1139. The 60 experience, three tenths of the race's 200, is not lowered.
             GC::customizedGame = true;
             t.data->setCustomizableModeIsRacing(false);
             t.data->setCustomizableModeTrafficRate(0.5f);
             t.data->setCustomizableModeTrafficSpeed(0.5f);
             t.data->setCustomizableModeTrafficMobility(0.5f);
             t.data->setCustomizableModePoliceRate(0);
             t.data->setCustomizableModeWeatherMode("open");
             GC::finalDistance = 10;  // 1000 coins
             t.map().lastRaceId = 0;  // reference race 1: 2000 -> 200
         },
         200, 0, static_cast<int>(0.94921875f * 1200.0f), 60},
        {"lost race pays the statistics only",
         [](ResultsRewardsTest& t) {
             // Five near passes still bring 5 * 20 = 100 coins after a defeat, while prize and
             // experience stay at 0.
             t.wonRace(2, 2);
             RacingUIController::isWin = false;
             GC::finalNearPassCount = 5;
         },
         0, 0, 100, 0},
        {"replayed race pays no prize",
         [](ResultsRewardsTest& t) {
             // Won, but place 0 lies behind the reached place 2, so only the 100 statistics coins
             // remain.
             t.wonRace(0, 2);
             GC::finalNearPassCount = 5;
         },
         0, 0, 100, 0},
        {"race at the furthest point pays its prize",
         [](ResultsRewardsTest& t) {
             // The prize of 3000 is added to the 100 statistics coins, and the race's own 300
             // experience is paid in full.
             t.wonRace(2, 2);
             GC::finalNearPassCount = 5;
         },
         3000, 0, 3100, 300},
        {"daily race pays on every win",
         [](ResultsRewardsTest& t) {
             // Place 0 is behind the reached place 3, which would refuse the prize in a normal
             // race; the daily type has to lift that rule.
             t.wonRace(0, 3);
             t.racing->currentRacingType = RacingType::DailyRacing;
             t.racing->currentBonusDay = 1;
             ApplicationController::currentWeatherType = WeatherType::Night;  // no weather gain in races
         },
         700, 0, 700, 70},
        {"race bonus",
         [](ResultsRewardsTest& t) {
             // The bonus is kept apart from scoreCoins and joins only in the total: 2000 + 250 =
             // 2250. It adds no experience.
             t.wonRace(1, 1);
             t.map().races[1].bonusType = RaceBonusType::WhenDoNotCrash;
             t.map().races[1].bonusCoin = 250;
             RacingUIController::isBonusWin = true;
         },
         2000, 250, 2250, 200},
        {"race bonus already paid",
         [](ResultsRewardsTest& t) {
             t.wonRace(1, 1);
             t.map().races[1].bonusType = RaceBonusType::WhenDoNotCrash;
             t.map().races[1].bonusCoin = 250;
             t.data->setRaceBonusState(LevelType::Village, 1, true);
             RacingUIController::isBonusWin = true;
         },
         2000, 0, 2000, 200},
        {"lost online race",
         [](ResultsRewardsTest& t) {
             // A defeat online drops even the 40 experience gathered on the road, yet the 1 km
             // still pays its 100 coins.
             ApplicationController::setCurrentGameType(GameType::Multiplayer);
             MultiplayerConnection::SelectedRoomType.Bet = 500;
             GC::finalXP = 40;
             GC::finalDistance = 1;
             (void)t;
         },
         0, 0, 100, 0},
        {"won online race",
         [](ResultsRewardsTest& t) {
             // The winner receives the bet of 500 as score coins and keeps the 40 experience.
             // Evening weather must not change the total.
             ApplicationController::setCurrentGameType(GameType::Multiplayer);
             MultiPlayerUIController::isWin = true;
             MultiplayerConnection::SelectedRoomType.Bet = 500;
             ApplicationController::currentWeatherType = WeatherType::Evening;
             GC::finalXP = 40;
             (void)t;
         },
         500, 0, 500, 40},
        {"failed mission",
         [](ResultsRewardsTest& t) {
             // Failing pays no coins but, unlike a lost online race, keeps the gathered
             // experience.
             ApplicationController::setCurrentGameType(GameType::Missions);
             t.data->setCurrentMissionId(3);
             GC::finalXP = 12;
         },
         0, 0, 0, 12},
        {"completed mission is the one before the current",
         [](ResultsRewardsTest& t) {
             // The stored id has already moved on when the screen opens, so with 4 as the current
             // mission it is mission 3 that pays 1175.
             ApplicationController::setCurrentGameType(GameType::Missions);
             t.data->setCurrentMissionId(4);
             t.screen->isMissionCompleted = true;
         },
         1175, 0, 1175, 0},
        {"every mission done pays mission 100",
         [](ResultsRewardsTest& t) {
             // 101 is the id after the last mission; the lookup has to step back to 100 and not
             // read past it.
             ApplicationController::setCurrentGameType(GameType::Missions);
             t.data->setCurrentMissionId(101);
             t.screen->isMissionCompleted = true;
         },
         52000, 0, 52000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsRewardsTest& t = *this;
        // The rows share static state, so whatever an arrange function changes must either be put
        // back here or be set by each row that depends on it.
        clearFinals();
        GC::customizedGame = false;
        screen->isMissionCompleted = false;
        RacingUIController::isWin = RacingUIController::isBonusWin = false;
        MultiPlayerUIController::isWin = false;
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        ApplicationController::currentWeatherType = WeatherType::Day;
        racing->currentRacingType = RacingType::NormalRacing;
        // prepareValues() records a paid bonus in the profile. Without this reset a row's bonus
        // would depend on which rows ran before it.
        data->setRaceBonusState(LevelType::Village, 1, false);
        for (RaceData& r : map().races) r.bonusType = RaceBonusType::None;
        c.arrange(t);
        screen->prepareValues();
        EXPECT_EQ(screen->scoreCoins, c.scoreCoins);
        EXPECT_EQ(screen->raceBonusCoins, c.raceBonusCoins);
        EXPECT_EQ(screen->totalCoins, c.totalCoins);
        EXPECT_EQ(screen->earnedXP, c.earnedXP);
    }
}

// prepareValues() is not a pure calculation: it marks the bonus as paid itself, so a second call
// for the same run returns 0 in raceBonusCoins. Code that needs the value must keep it from the
// first call.
TEST_F(ResultsRewardsTest, ABonusIsPaidOncePerRace) {
    wonRace(1, 1);
    map().races[1].bonusType = RaceBonusType::WhenFinishInTime;
    map().races[1].bonusCoin = 250;
    RacingUIController::isBonusWin = true;
    screen->prepareValues();
    EXPECT_EQ(screen->raceBonusCoins, 250);
    EXPECT_TRUE(data->getRaceBonusState(LevelType::Village, 1));
    screen->prepareValues();
    EXPECT_EQ(screen->raceBonusCoins, 0);
}

TEST_F(ResultsRewardsTest, PrizeIsJudgedOnThePlaceOfTheRaceJustPlayed) {
    // Race ids that are not their places on the map: the race just played is the map's
    // current race, whatever its id, and the reached race is a place.
    for (int i = 0; i < 4; ++i) map().races[static_cast<std::size_t>(i)].id = 10 + i;
    // The ids are now 10 to 13. Place 2 equals the reached place and pays; place 1 is a replay.
    // Comparing an id such as 11 or 12 with the reached 2 would get at least one of these two
    // checks wrong.
    wonRace(2, 2);
    screen->prepareValues();
    EXPECT_EQ(screen->scoreCoins, 3000);
    wonRace(1, 2);
    screen->prepareValues();
    EXPECT_EQ(screen->scoreCoins, 0);
}

// The reference place is lastRaceId held between 1 and the last place, 3: -1 and 0 become 1, while
// 4 and 9 become 3. With no points scored, place 2 then gives 300 coins and 90 experience.
TEST_F(ResultsRewardsTest, ReferenceRaceFollowsTheReachedRace) {
    struct Ref {
        int lastRaceId;
        int index;
    };
    for (const Ref r : {Ref{-1, 1}, Ref{0, 1}, Ref{1, 1}, Ref{2, 2}, Ref{4, 3}, Ref{9, 3}}) {
        SCOPED_TRACE(r.lastRaceId);
        map().lastRaceId = r.lastRaceId;
        screen->prepareValues();
        EXPECT_EQ(screen->scoreCoins, (r.index + 1) * 100);
        EXPECT_EQ(screen->earnedXP, (r.index + 1) * 30);
    }
}

// Here the lower limit 1 is beyond the last place 0. The last place has to win, giving a tenth of
// the first race's 1000 coins.
TEST_F(ResultsRewardsTest, ASingleRaceMapServesAsItsOwnReference) {
    map().races.resize(1);
    map().lastRaceId = 0;
    screen->prepareValues();
    EXPECT_EQ(screen->scoreCoins, 100);
}

// Speed and distance records count in every listed game type, but the score record only in the
// free ride. Fractions are cut, so 500.7 is stored as 500 and 201.9 as 201.
TEST_F(ResultsRewardsTest, BestScoreIgnoresCareerAndOnlineRaces) {
    for (GameType g : {GameType::Racing, GameType::Multiplayer, GameType::FreeRide}) {
        SCOPED_TRACE(static_cast<int>(g));
        ApplicationController::setCurrentGameType(g);
        // Puts the old record back on each pass, so that 500.7 is a new best only if the game type
        // allows it.
        data->setHighscore(100);
        GC::finalScore = 500.7f;
        GC::finalMaxSpeed = 201.9f;
        GC::finalDistance = 3.5f;
        const bool isNew = screen->recordBestScoreAndSpeed();
        screen->recordBestDistance();
        const bool counts = g == GameType::FreeRide;
        EXPECT_EQ(isNew, counts);
        EXPECT_EQ(data->highscore(), counts ? 500 : 100);
        EXPECT_EQ(data->highscoreForSpeed(), 201);
        EXPECT_FLOAT_EQ(data->highscoreForMaxDistance(), 3.5f);
    }
}

// Police chases and free rides keep separate records for the same map. The 4 km must not show up
// in the free ride record until a free ride is evaluated.
TEST_F(ResultsRewardsTest, PerMapBestsOfPoliceAndFreeRideAreStrict) {
    ApplicationController::setCurrentGameType(GameType::Police);
    GC::finalDistance = 4;
    GC::finalEliminatedPolice = 2;
    screen->prepareValues();
    EXPECT_FLOAT_EQ(data->getPoliceRaceMaxDistance(LevelType::Village), 4);
    EXPECT_EQ(data->getPoliceRaceMaxEliminated(LevelType::Village), 2);
    EXPECT_FLOAT_EQ(data->getCustomRaceMaxDistance(LevelType::Village), 0);
    ApplicationController::setCurrentGameType(GameType::FreeRide);
    screen->prepareValues();
    EXPECT_FLOAT_EQ(data->getCustomRaceMaxDistance(LevelType::Village), 4);
}

// Each threshold is tried from both sides, and the limit itself counts. 9999.9 points must not be
// rounded up to the 10000 that unlocks the award.
TEST_F(ResultsRewardsTest, AchievementsAtTheirThresholds) {
    struct Row {
        const char* name;
        std::function<void()> justBelow;
        std::function<void()> at;
        std::string id;
    };
    const std::vector<Row> rows{
        {"distance", [] { GC::finalDistance = 4.999f; }, [] { GC::finalDistance = 5.0f; }, "distance_5km"},
        {"score", [] { GC::finalScore = 9999.9f; }, [] { GC::finalScore = 10000; }, "score_10k"},
        {"multiplier", [] { GC::maxScoreMultiplier = 29; }, [] { GC::maxScoreMultiplier = 30; }, "multiplier_30"},
        {"near misses", [] { GC::finalNearPassCount = 79; }, [] { GC::finalNearPassCount = 80; }, "nearpass_80"},
    };
    auto reached = [](const std::string& id) {
        const auto& p = Achievements::pendingAchievements;
        return std::find(p.begin(), p.end(), id) != p.end();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the previous row's values, which would otherwise still be above their thresholds.
        clearFinals();
        Achievements::pendingAchievements.clear();
        row.justBelow();
        screen->unlockAchievements();
        EXPECT_FALSE(reached(row.id));
        row.at();
        screen->unlockAchievements();
        EXPECT_TRUE(reached(row.id));
    }
}

TEST_F(ResultsRewardsTest, TimedAchievementsOnlyInTimedRaces) {
    // The run started 121 seconds ago, past both the 80 and the 120 second marks, so the empty
    // list below shows that elapsed time alone is not enough.
    GC::gameStartTime = static_cast<float>(world.time().time) - 121.0f;
    screen->unlockAchievements();
    EXPECT_TRUE(Achievements::pendingAchievements.empty());
    racing->currentRacingType = RacingType::NormalRacing;
    map().currentRaceId = 0;
    // With the same start time, the timed race mode now unlocks both awards in one call, the
    // shorter one first.
    map().races[0].raceMode = RaceMode::Timed;
    screen->unlockAchievements();
    EXPECT_EQ(Achievements::pendingAchievements, (std::vector<std::string>{"timed_80s", "timed_120s"}));
}

}  // namespace
