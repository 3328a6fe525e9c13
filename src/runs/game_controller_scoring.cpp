// The run's score, near-miss multiplier, nitro store, front-wheel lift and final figures.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/sound_controller.h"
#include "engine/core/world.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "runs/current_race.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"
#include "runs/racing_ui_controller.h"

namespace {
constexpr std::string_view busName = "vdl_bus";
// These are searched for as parts of a vehicle's name, so "daf_xf" alone would also match
// "daf_xf_2". The police cars listed here count towards the truck figure.
constexpr std::array<std::string_view, 5> truckNames{"daf_xf", "daf_xf_2", "police_dodge", "police_lamborghini",
                                                     "police_toyota"};

float now() { return engine::World::exists() ? static_cast<float>(engine::World::current().time().sceneTime) : 0.0f; }
bool inGame() { return GameController::gameStatus() == GameStatus::INGAME; }
// Only a bike with nitro in its catalogue entry can lift its front wheel.
bool canLift() { return GameController::carController && GameController::carController->stats.upgradedNitro > 0.0f; }

void setRaceBonus(bool on) {
    if (RacingUIController* race = RacingUIController::instance()) race->setRaceBonus(on);
}
}  // namespace

void GameController::subscribeScoring() {
    // Cleared first for the same reason as the lifecycle list: a second call must not double the
    // handlers.
    scoringSubscriptions_.clear();
    scoringSubscriptions_.push_back(InputController::nitroPressed.subscribe([] { nitroPressed(); }));
    scoringSubscriptions_.push_back(InputController::nitroReleased.subscribe([] { nitroReleased(); }));
    scoringSubscriptions_.push_back(InputController::frontLiftPressed.subscribe([] { frontLiftPressed(); }));
    scoringSubscriptions_.push_back(InputController::frontLiftReleased.subscribe([] { frontLiftReleased(); }));
    scoringSubscriptions_.push_back(InputController::brakeButtonPressed.subscribe([] { brakePressed(); }));
    scoringSubscriptions_.push_back(InputController::brakeButtonReleased.subscribe([] { brakeReleased(); }));
}

// Rewards one near miss: score, multiplier, nitro and the counters, in that order.
void GameController::playerMadeNearPass(float direction, const std::string& carName) {
    lastSelfNearPassTime = now();
    if (InGameController* hud = InGameController::instance())
        hud->playNearMissAnimation(direction,
                                   static_cast<int>(static_cast<float>(selfScoreMultiplier) * nearPassScore));
    // The points use the multiplier from before this near miss, the same one the HUD was just
    // given. At a multiplier of 3 the pass earns three times nearPassScore, and the next one earns
    // four times.
    selfScore += static_cast<float>(selfScoreMultiplier) * nearPassScore;
    selfScoreMultiplier += 1;
    recordMultiplierChange();
    maxScoreMultiplier = std::max(maxScoreMultiplier, selfScoreMultiplier);
    // Each near miss gives back half a second of nitro, up to the full store: with a total of 3,
    // 2.8 becomes 3 and not 3.3. A bike with a total of 0 stays at 0.
    if (current_race::mode() != RaceMode::NoNitro) nitroTimeLeft = std::min(nitroTimeLeft + 0.5f, nitroTotalTime);
    if (nitroTotalTime > 0.0f && willDisplayTutorialForNitro && parts.tutorialController.displayNitro)
        parts.tutorialController.displayNitro();
    // A held button restarts nitro as soon as a near miss refills an empty store.
    if (isNitroDown && !isNitroActive) nitroPressed();
    finalNearPassCount += 1;
    if (carName.find(busName) != std::string::npos) nearPassBusCount += 1;
    // One vehicle adds one at most, even if several of the names match it.
    if (std::any_of(truckNames.begin(), truckNames.end(),
                    [&](std::string_view n) { return carName.find(n) != std::string::npos; }))
        nearPassTruckCount += 1;
    if (carController && carController->getIfFrontLifted()) nearPassWhileWheelieCount += 1;
}

void GameController::nitroPressed() {
    // Noted before the checks, so a press on an empty store is remembered and playerMadeNearPass
    // can start nitro while the button is still held.
    isNitroDown = true;
    if (!inGame() || isNitroActive || nitroTimeLeft <= 0.0f) return;
    isNitroUsed = isNitroActive = true;
    recordNitroChanged(true);
    if (SoundController* sound = SoundController::instance()) sound->startNitroSound();
    if (carController) carController->turnExhaustOn();
    if (current_race::hasBonus(RaceBonusType::WhenNotUseNitro)) setRaceBonus(false);
}

// A release while paused still lets go of the button; only the effect waits for the game.
void GameController::nitroReleased() {
    isNitroDown = false;
    if (inGame()) endNitro();
}

// Does nothing when nitro is off, so the sound, the exhaust and the recorded event are each ended
// once per use.
void GameController::endNitro() {
    if (!isNitroActive) return;
    isNitroActive = false;
    recordNitroChanged(false);
    if (SoundController* sound = SoundController::instance()) sound->stopNitroSound();
    if (carController) carController->turnExhaustOff();
}

void GameController::frontLiftPressed() {
    // canLift also proves that there is a bike, which is why carController is used below without a
    // test.
    if (!inGame() || !canLift()) return;
    isfrontLiftActive = isfrontLiftDown = true;
    carController->frontLift();
    recordLiftChanged(true);
}

// As with nitro, the button is let go in any state, but the wheel comes down only while the game
// is running.
void GameController::frontLiftReleased() {
    isfrontLiftDown = false;
    if (inGame() && canLift()) endfrontLift();
}

void GameController::endfrontLift() {
    if (!isfrontLiftActive || !inGame()) return;
    isfrontLiftActive = false;
    if (carController) carController->frontLiftDown();
    recordLiftChanged(false);
}

void GameController::brakePressed() { isBrakeUsed = true; }

float GameController::getSelfScoreMultiplierTimeLeftPercent() {
    if (selfScoreMultiplier == 1) return 1.0f;
    // A quarter per second left: 2 seconds remaining give 0.5, and 4 seconds give a full bar. At a
    // multiplier of 1 nothing is running out, so the bar is full.
    return (lastSelfNearPassTime + nearPassMaximumDuration - now()) * 0.25f;
}

// Copies the running figures into the final ones that the coin methods read, so it must run before
// they are asked. Calling it again on each pause is harmless, as it overwrites and does not add.
void GameController::prepareFinalValues() {
    finalDistance = carController ? carController->getDistance() : 0.0f;
    finalEliminatedPolice = eliminatedPolice;
    finalScore = selfScore;
    // The cast drops the fraction: a score of 1000 gives 3.3 and so 3 XP.
    finalXP = static_cast<int>(selfScore * 0.0033f);
}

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
