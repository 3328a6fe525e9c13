/*
 * Checks which run values GameController::resetProperties() puts back, which it keeps, and how it
 * derives nitro and the finish line from the game type, the race and the online room. The tests
 * follow one pattern: write static state or race data, call the reset, then read the result. The
 * fixture supplies a loaded career run, because the reset also works on the live bike and on the
 * scene's finish line.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "riding/car_controller.h"
#include "run_scene_fixture.h"
#include "runs/game_controller.h"
#include "runs/level_controller.h"
#include "runs/run_scenes.h"

namespace {

using GC = GameController;

// A career race on the first catalogue bike (7.5 s of nitro as upgraded below), with the
// shipped race catalogue on its first map's first race.
struct ResetFixture : RunSceneTest {
    // Set by the constructor before the scene loads; race() depends on it.
    RacingController* racing = nullptr;

    ResetFixture() {
        racing = &addRaceCatalogue();
        loadRun("village_day", GameType::Racing);  // a race keeps its finish line
        // A known value that the reset must copy into both nitro fields.
        GC::carController->stats.upgradedNitro = 7.5f;
    }
    // The selected room is static, so a target distance set by one test would reach the next.
    ~ResetFixture() override { MultiplayerConnection::SelectedRoomType = {}; }
    // Returns a reference, so writing to it changes the race that the reset reads.
    RaceData& race() { return *racing->currentRace(); }
    float finishZ() const { return GC::instance()->finishLine->transform.position().z; }
};

// One checked value: a name for the failure message, a write of some other value, and a test made
// after the reset. In the kept list the test is turned round: isReset is true when the written
// value is still there.
struct Field {
    const char* name;
    std::function<void()> dirty;
    std::function<bool()> isReset;
};

TEST_F(ResetFixture, EveryFieldWithAResetValueIsReset) {
    // The reset value is not always zero: the multipliers return to 1, the status to STARTING, and
    // both nitro times to the bike's 7.5 s. Each dirty step writes something different from that,
    // so a field the reset skipped would fail.
    const std::vector<Field> fields{
        {"selfScore", [] { GC::selfScore = 5; }, [] { return GC::selfScore == 0; }},
        {"currentOppositeLaneDuration", [] { GC::currentOppositeLaneDuration = 2; },
         [] { return GC::currentOppositeLaneDuration == 0; }},
        {"currentHighSpeedDuration", [] { GC::currentHighSpeedDuration = 2; },
         [] { return GC::currentHighSpeedDuration == 0; }},
        {"crashCount", [] { GC::crashCount = 3; }, [] { return GC::crashCount == 0; }},
        {"isfrontLiftActive", [] { GC::isfrontLiftActive = true; }, [] { return !GC::isfrontLiftActive; }},
        {"isfrontLiftDown", [] { GC::isfrontLiftDown = true; }, [] { return !GC::isfrontLiftDown; }},
        {"isNitroActive", [] { GC::isNitroActive = true; }, [] { return !GC::isNitroActive; }},
        {"isNitroDown", [] { GC::isNitroDown = true; }, [] { return !GC::isNitroDown; }},
        {"isNitroUsed", [] { GC::isNitroUsed = true; }, [] { return !GC::isNitroUsed; }},
        {"selfScoreMultiplier", [] { GC::selfScoreMultiplier = 4; }, [] { return GC::selfScoreMultiplier == 1; }},
        {"maxScoreMultiplier", [] { GC::maxScoreMultiplier = 4; }, [] { return GC::maxScoreMultiplier == 1; }},
        {"eliminatedPolice", [] { GC::eliminatedPolice = 2; }, [] { return GC::eliminatedPolice == 0; }},
        {"lastSelfNearPassTime", [] { GC::lastSelfNearPassTime = 9; }, [] { return GC::lastSelfNearPassTime == 0; }},
        {"finalNearPassCount", [] { GC::finalNearPassCount = 9; }, [] { return GC::finalNearPassCount == 0; }},
        {"finalMaxSpeed", [] { GC::finalMaxSpeed = 180; }, [] { return GC::finalMaxSpeed == 0; }},
        {"finalWrongLaneDuration", [] { GC::finalWrongLaneDuration = 1; },
         [] { return GC::finalWrongLaneDuration == 0; }},
        {"finalHighspeedDuration", [] { GC::finalHighspeedDuration = 1; },
         [] { return GC::finalHighspeedDuration == 0; }},
        {"finalFrontliftDuration", [] { GC::finalFrontliftDuration = 1; },
         [] { return GC::finalFrontliftDuration == 0; }},
        {"ticketContinueCount", [] { GC::ticketContinueCount = 1; }, [] { return GC::ticketContinueCount == 0; }},
        {"isBrakeUsed", [] { GC::isBrakeUsed = true; }, [] { return !GC::isBrakeUsed; }},
        {"elapsedTimeFromStartGame", [] { GC::elapsedTimeFromStartGame = 3; },
         [] { return GC::elapsedTimeFromStartGame == 0; }},
        {"nearPassBusCount", [] { GC::nearPassBusCount = 1; }, [] { return GC::nearPassBusCount == 0; }},
        {"nearPassTruckCount", [] { GC::nearPassTruckCount = 1; }, [] { return GC::nearPassTruckCount == 0; }},
        {"nearPassWhileWheelieCount", [] { GC::nearPassWhileWheelieCount = 1; },
         [] { return GC::nearPassWhileWheelieCount == 0; }},
        {"multiplayerSelfFinishTime", [] { GC::multiplayerSelfFinishTime = 1; },
         [] { return GC::multiplayerSelfFinishTime == 0; }},
        {"multiplayerOpponentFinishTime", [] { GC::multiplayerOpponentFinishTime = 1; },
         [] { return GC::multiplayerOpponentFinishTime == 0; }},
        {"gameStatus", [] { GC::setGameStatus(GameStatus::GAMEOVER); },
         [] { return GC::gameStatus() == GameStatus::STARTING; }},
        {"nitro", [] { GC::nitroTimeLeft = GC::nitroTotalTime = 1; },
         [] { return GC::nitroTimeLeft == 7.5f && GC::nitroTotalTime == 7.5f; }},
    };
    // Values the reset leaves alone: taken at pause and at the end, read by the results screen.
    const std::vector<Field> kept{
        {"finalScore", [] { GC::finalScore = 1234; }, [] { return GC::finalScore == 1234; }},
        {"finalDistance", [] { GC::finalDistance = 2.5f; }, [] { return GC::finalDistance == 2.5f; }},
        {"finalXP", [] { GC::finalXP = 40; }, [] { return GC::finalXP == 40; }},
        {"gameStartTime", [] { GC::gameStartTime = 12; }, [] { return GC::gameStartTime == 12; }},
        {"opponentScore outside online runs", [] { GC::opponentScore = 77; }, [] { return GC::opponentScore == 77; }},
    };
    // Everything is dirtied before a single reset, so one call has to restore all the fields
    // together.
    for (const Field& f : fields) f.dirty();
    // Written after the first list, which includes a real change to GAMEOVER, so these values are
    // the last ones stored before the reset.
    for (const Field& f : kept) f.dirty();
    // These two live on the controller instance and on the bike, not in static fields, so they are
    // checked apart from the lists.
    GC::instance()->isMissionFinished = true;
    GC::carController->carStatus = CarStatus::CRASHED;
    GC::resetProperties();
    for (const Field& f : fields) EXPECT_TRUE(f.isReset()) << f.name;
    for (const Field& f : kept) EXPECT_TRUE(f.isReset()) << f.name << " must be kept";
    EXPECT_FALSE(GC::instance()->isMissionFinished);
    EXPECT_EQ(GC::carController->carStatus, CarStatus::NORMAL) << "the bike takes contacts again";
}

// The maximum is built up with std::max, so it depends on starting from zero: max(0, 140) gives
// 140, while without the second reset the earlier 212 would win.
TEST_F(ResetFixture, TopSpeedIsTheRunsOwn) {
    GC::resetProperties();
    GC::finalMaxSpeed = 212.0f;  // first run
    GC::resetProperties();
    GC::finalMaxSpeed = std::max(GC::finalMaxSpeed, 140.0f);  // second, slower run
    EXPECT_EQ(GC::getFinalMaxSpeed(), 140.0f);
}

TEST_F(ResetFixture, OnlineRunStartsWithoutTheLastOpponentsScore) {
    // The opponent's values are cleared for this game type; in a career race the same reset keeps
    // the opponent's score.
    ApplicationController::setCurrentGameType(GameType::Multiplayer);
    GC::opponentScore = 5000;
    GC::opponentScoreMultiplier = 6;
    GC::lastOpponentNearPassTime = 30;
    GC::resetProperties();
    EXPECT_EQ(GC::opponentScore, 0.0f);
    EXPECT_EQ(GC::opponentScoreMultiplier, 1);
    EXPECT_EQ(GC::lastOpponentNearPassTime, 0.0f);
}

// The race stays marked NoNitro throughout. In a career race that empties both nitro times, but
// once the type is free ride the same reset gives back the bike's 7.5 s.
TEST_F(ResetFixture, NoNitroRaceStartsEmpty) {
    ApplicationController::setCurrentGameType(GameType::Racing);
    race().raceMode = RaceMode::NoNitro;
    GC::resetProperties();
    EXPECT_EQ(GC::nitroTotalTime, 0.0f);
    EXPECT_EQ(GC::nitroTimeLeft, 0.0f);
    ApplicationController::setCurrentGameType(GameType::FreeRide);  // the mode is a career rule only
    GC::resetProperties();
    EXPECT_EQ(GC::nitroTimeLeft, 7.5f);
}

// A finish nearer than one level length is placed at its distance, and any other is moved to z =
// -3000. The second row uses exactly one loop and already counts as too far.
TEST_F(ResetFixture, FinishLineWithinOneLoopOrOutOfSight) {
    const float loop = LevelController::instance()->levelLength;
    // The rows that expect a line at 1000 make sense only if the level is longer than that.
    ASSERT_GT(loop, 1000.0f);
    struct Case {
        GameType type;
        float raceDistance;
        int roomKm;
        float z;
    };
    // Career rows take their distance from the race, and online rows from the room in kilometres:
    // 1 becomes 1000, while 50 becomes 50000 and is out of reach.
    for (const Case c : {Case{GameType::Racing, 1000, 0, 1000}, Case{GameType::Racing, loop, 0, -3000},
                         Case{GameType::Multiplayer, 0, 1, 1000}, Case{GameType::Multiplayer, 0, 50, -3000}}) {
        // Type, race distance and room are all written for every row before the reset, so nothing
        // is left over from the row before.
        ApplicationController::setCurrentGameType(c.type);
        race().distance = c.raceDistance;
        MultiplayerConnection::SelectedRoomType.TargetDistance = c.roomKm;
        GC::resetProperties();
        EXPECT_EQ(finishZ(), c.z) << enumName(c.type) << " " << c.raceDistance << " " << c.roomKm;
    }
}

// 12.34 is shown as 12.3, so the second decimal is dropped from the text.
TEST_F(ResetFixture, TextAccessorsShowOneDecimal) {
    GC::finalHighspeedDuration = 12.34f;
    EXPECT_EQ(GC::getFinalHighSpeed(), "12.3");
}

}  // namespace
