// The player's own events of an online run, stamped with the run clock for the upload.
#include <memory>

#include "core/application_controller.h"
#include "online/ingame_data.h"
#include "runs/game_controller.h"

namespace {
bool recording() {
    return ApplicationController::currentGameType() == GameType::Multiplayer && GameController::isRecording;
}
template <class Record, class... Args>
void append(Args... args) {
    // Outside a recorded online run no event is created, so the callers need no test of their own.
    // The run clock always goes in as the first constructor argument.
    if (recording())
        GameController::multiplayerDataEvents.push_back(std::make_shared<Record>(GameController::gameTime(), args...));
}
}  // namespace

void GameController::recordCrash(CollisionType collisionType, int aiIndex, bool carCrashed) {
    // The record takes the index before the collision type, the reverse of this method's
    // parameters.
    append<IngameDataCrash>(aiIndex, collisionType, carCrashed);
}

// Stores the current multiplier, so it must be called after the change.
void GameController::recordMultiplierChange() { append<IngameDataMultiplierChanged>(selfScoreMultiplier); }

void GameController::recordNitroChanged(bool isOn) { append<IngameDataNitroChanged>(isOn); }

void GameController::recordLiftChanged(bool isOn) { append<IngameDataLiftChanged>(isOn); }

void GameController::recordTargetFinished() {
    // The finish time is kept even when nothing is being recorded.
    multiplayerSelfFinishTime = gameTime();
    append<IngameDataFinished>();
}
