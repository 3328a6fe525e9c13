/*
 * Finds the scene's run controller, reads the run clock and puts the class-wide run state back to
 * its starting values. resetProperties() is static and also works with no controller: the shared
 * values are still reset, and steps that need a scene object are passed over. Game type and race
 * rule then decide the nitro supply and the place of the finish line, so both must be set before
 * the reset.
 */
#include "runs/game_controller.h"

#include <optional>

#include <spdlog/fmt/fmt.h>

#include "career/missions/missions_ui_controller.h"
#include "core/application_controller.h"
#include "core/sound_controller.h"
#include "engine/core/world.h"
#include "menus/hub/menu_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "runs/current_race.h"
#include "runs/level_controller.h"

namespace {
// A finish line that sits behind the start, out of sight.
constexpr float kHiddenFinishZ = -3000.0f;

// Rounds to one decimal for display: 3.26 becomes "3.3" and zero becomes "0.0".
std::string oneDecimal(float v) { return fmt::format("{:.1f}", v); }

// Where the finish line goes for this run, or nothing when the game type has none.
std::optional<float> finishLineZ(GameType type, float loopLength) {
    // The line is placed at once only if it lies within the first road loop. A target of 2 becomes
    // 2000: with a loop of 2400 the line stands at z 2000, with a loop of 1500 it goes to the
    // hidden spot.
    float distance = 0;
    if (type == GameType::Racing) {
        const RaceData* race = current_race::race();
        distance = race ? race->distance : 0;
    } else if (type == GameType::Multiplayer) {
        distance = static_cast<float>(MultiplayerConnection::SelectedRoomType.TargetDistance) * 1000.0f;
    } else {
        return std::nullopt;
    }
    return distance < loopLength ? distance : kHiddenFinishZ;
}
}  // namespace

GameController* GameController::instance() {
    if (!_instance && engine::World::exists()) _instance = engine::World::current().findObjectOfType<GameController>();
    return _instance;
}

float GameController::gameTime() {
    if (!engine::World::exists()) return 0;
    // sceneTime is the clock here, so gameStartTime must be a stamp from that same clock.
    return static_cast<float>(engine::World::current().time().sceneTime) - gameStartTime;
}

std::string GameController::getFinalHighSpeed() { return oneDecimal(finalHighspeedDuration); }
std::string GameController::getFinalFrontLift() { return oneDecimal(finalFrontliftDuration); }
std::string GameController::getFinalWrongLane() { return oneDecimal(finalWrongLaneDuration); }

void GameController::awake() {
    _instance = this;
    MenuController::menuState = MenuState::INGAME;
}

// The test protects a newer controller that has already taken over the pointer.
void GameController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

// A new static counter that belongs to one run needs a line here, or it carries its value into the
// next run.
void GameController::resetProperties() {
    GameController* self = instance();
    if (self) {
        // Drops delayed calls such as the realignment or lost race queued by a crash, which would
        // otherwise fire in the new run.
        self->stopAllTasks();
        self->cancelAllInvokes();
    }
    setGameStatus(GameStatus::STARTING);
    InputController::isHardBrake = false;
    InputController::isGasPressed = false;
    InputController::isBrakePressed = false;
    if (MissionsUIController* bar = MissionsUIController::instance()) bar->ShowMissionStats(false);
    if (self) self->isMissionFinished = false;
    // Undoes the CRASHED status that playerMadeCrash() sets.
    if (carController) carController->carStatus = CarStatus::NORMAL;

    selfScore = 0;
    currentOppositeLaneDuration = 0;
    currentHighSpeedDuration = 0;
    crashCount = 0;
    isfrontLiftActive = false;
    isfrontLiftDown = false;
    isNitroActive = false;
    isNitroDown = false;
    isNitroUsed = false;
    selfScoreMultiplier = 1;
    maxScoreMultiplier = 1;
    eliminatedPolice = 0;
    lastSelfNearPassTime = 0;
    finalNearPassCount = 0;
    finalWrongLaneDuration = 0;
    finalHighspeedDuration = 0;
    finalFrontliftDuration = 0;
    ticketContinueCount = 0;
    isBrakeUsed = false;
    elapsedTimeFromStartGame = 0;
    nearPassBusCount = 0;
    nearPassTruckCount = 0;
    nearPassWhileWheelieCount = 0;
    multiplayerSelfFinishTime = 0;
    multiplayerOpponentFinishTime = 0;
    // The top speed is this run's, not the best since the program started.
    finalMaxSpeed = 0;

    const GameType type = ApplicationController::currentGameType();
    if (type == GameType::Multiplayer) {
        // The replay writes these again; until then they must not show the last opponent.
        opponentScore = 0;
        opponentScoreMultiplier = 1;
        lastOpponentNearPassTime = 0;
    }

    const bool noNitro = current_race::mode() == RaceMode::NoNitro;
    // Total and remaining nitro start equal, a full tank. A no-nitro race, or no car yet, makes
    // both zero.
    const float nitro = noNitro || !carController ? 0.0f : carController->stats.upgradedNitro;
    nitroTotalTime = nitro;
    nitroTimeLeft = nitro;

    if (self && self->finishLine) {
        // Without a level the loop length is 0, no distance is below it, and the line is hidden.
        // Game types that get no value leave the line where it is.
        const LevelController* level = LevelController::instance();
        if (auto z = finishLineZ(type, level ? level->levelLength : 0))
            self->finishLine->transform.setPosition({0.0f, 0.02f, *z});
    }

    if (SoundController* sound = SoundController::instance()) sound->fadeInMusicVolume();
}
