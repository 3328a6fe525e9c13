// What the run's final figures are worth in coins; every conversion truncates toward zero.
#include "runs/game_controller.h"

#include "engine/core/world.h"

int GameController::getFinalScoreCoins() { return static_cast<int>(finalScore * 0.01f); }
int GameController::getFinalDistanceCoins() { return static_cast<int>(finalDistance * 100.0f); }
int GameController::getFinalNearPassCoins() { return finalNearPassCount * 20; }
int GameController::getFinalHighSpeedCoins() { return static_cast<int>(finalHighspeedDuration * 10.0f); }
int GameController::getFinalFrontLiftCoins() { return static_cast<int>(finalFrontliftDuration * 10.0f); }
int GameController::getFinalWrongLaneCoins() { return static_cast<int>(finalWrongLaneDuration * 4.0f); }
int GameController::getFinalEliminateCoins() { return finalEliminatedPolice * 100; }

int GameController::getFinalTotalCoins() {
    return getFinalDistanceCoins() + getFinalNearPassCoins() + getFinalHighSpeedCoins() + getFinalFrontLiftCoins() +
           getFinalWrongLaneCoins() + getFinalEliminateCoins();
}

float GameController::getSelfScoreMultiplierTimeLeftPercent() {
    if (selfScoreMultiplier == 1) return 1.0f;
    // The near-pass stamp is on the program's scaled clock, not the run's.
    const float now = engine::World::exists() ? static_cast<float>(engine::World::current().time().time) : 0.0f;
    return (lastSelfNearPassTime + nearPassMaximumDuration - now) * 0.25f;
}
