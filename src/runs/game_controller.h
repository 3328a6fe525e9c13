/*
 * Keeps one run's counters, flags and final figures in static members, while objects of the scene,
 * such as the finish line and the crash particles, belong to the instance. A run begins with
 * resetProperties(); a crash goes to playerMadeCrash(), which puts the bike back, opens the
 * second-chance popup or ends the run. The popup answers through playerContinuesWithTicket() or
 * playerContinuesWithAdd(). displayRaceEnd() closes a race, and the exit handlers read the game
 * status to tell a finished run from an abandoned one.
 */
#pragma once
// The run controller of a run scene and the class-wide state of the current run.
// The state outlives the scene; resetProperties() is the one place that sets it back
// at the start of every run.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "runs/run_parts.h"

// Forward declarations suffice because the header holds just pointers to these types. Code that
// uses their members includes the full headers.
class CarController;

namespace engine {
class Object;
struct Animator;
struct ParticleSystem;
}  // namespace engine

// One recorded event of an online run; the byte layout belongs to the online side.
class IngameData;

// The static part describes a single run at a time, so two controllers would share and overwrite
// the same state.
class GameController : public engine::Behaviour {
public:
    // Seconds a near pass keeps the multiplier alive. getSelfScoreMultiplierTimeLeftPercent() has
    // 1/4 written in as 0.25, so the two must change together.
    static constexpr float nearPassMaximumDuration = 4.0f;
    static constexpr float nearPassScore = 100.0f;

    static GameStatus gameStatus() { return _gameStatus; }
    // GAMEOVER matters beyond this class: the exit handlers take it to mean that the result is
    // already reported, and otherwise send an unfinished one.
    static void setGameStatus(GameStatus status) { _gameStatus = status; }

    static inline float selfScore = 0;
    // This value, the opponent's multiplier and the opponent's near-pass time are reset for online
    // runs only.
    static inline float opponentScore = 0;
    static inline float currentOppositeLaneDuration = 0;
    static inline float currentHighSpeedDuration = 0;
    static inline bool willDisplayTutorialForHighSpeed = false;
    static inline bool willDisplayTutorialForFrontLift = false;
    static inline bool willDisplayTutorialForNitro = false;
    static inline int crashCount = 0;
    // Reset to the same value as nitroTotalTime, so the remaining share starts at 1. Both can be
    // zero, so test the total before dividing by it.
    static inline float nitroTimeLeft = 0;
    static inline float nitroTotalTime = 0;
    static inline bool isfrontLiftActive = false;
    static inline bool isfrontLiftDown = false;
    static inline bool isNitroActive = false;
    static inline bool isNitroDown = false;
    static inline bool isNitroUsed = false;
    // 1 means no multiplier is running, and the time-left share is then reported as a full 1.0.
    static inline int selfScoreMultiplier = 1;
    static inline int opponentScoreMultiplier = 1;
    static inline int maxScoreMultiplier = 1;
    static inline int eliminatedPolice = 0;
    // A stamp on the world's overall scaled clock, not on gameTime(). Stamped at 10 and read at
    // 11, the share left is (10 + 4 - 11) * 0.25 = 0.75.
    static inline float lastSelfNearPassTime = 0;
    static inline float lastOpponentNearPassTime = 0;
    static inline float timePaused = 0;
    // A plain pointer that may be null, for instance before the car exists, so code here tests it
    // before use.
    static inline CarController* carController = nullptr;
    static inline CarController* opponentController = nullptr;
    // Each unit is worth 100 coins, with the fraction cut off: 2.345 gives 234.
    static inline float finalDistance = 0;
    static inline int finalNearPassCount = 0;
    static inline float finalMaxSpeed = 0;
    // Pays 4 coins a second, where high speed and front lift pay 10. Each figure is cut to whole
    // coins before the total is made: 3.9 seconds here give 15.
    static inline float finalWrongLaneDuration = 0;
    static inline float finalHighspeedDuration = 0;
    static inline float finalFrontliftDuration = 0;
    // Its own coin value is a hundredth, so 12345 gives 123. getFinalTotalCoins() does not include
    // it: the total adds up the other six figures.
    static inline float finalScore = 0;
    static inline int finalXP = 0;
    static inline int finalEliminatedPolice = 0;
    // Compared with ticketContinueCount at a crash: at 0 of 1 the second chance is offered, and
    // once a ticket has been used the next such crash ends the run.
    static inline int ticketContinueLimit = 1;
    static inline int ticketContinueCount = 0;
    static inline bool isBrakeUsed = false;
    static inline float elapsedTimeFromStartGame = 0;
    static inline int nearPassBusCount = 0;
    static inline int nearPassTruckCount = 0;
    static inline int nearPassWhileWheelieCount = 0;
    static inline bool customizedGame = false;
    static inline float gameStartTime = 0;
    static inline float multiplayerSelfFinishTime = 0;
    // Zero stands for an opponent who has not finished yet, and onlineRematch() refuses to ask for
    // a rematch until it changes.
    static inline float multiplayerOpponentFinishTime = 0;
    // Read against the unscaled clock, so the rematch window keeps running while the game is
    // frozen.
    static inline float multiplayerRealFinishTime = 0;

    static inline engine::Event<> gamePaused;
    static inline engine::Event<> gameResumed;
    static inline engine::Event<> gameStarted;
    // displayRaceEnd() raises this after the status change and before it hides the HUD, so
    // listeners outside online races already see GAMEOVER.
    static inline engine::Event<> gameEnded;
    static inline engine::Event<> gameRestarted;

    static inline bool isRecording = true;
    static inline std::vector<float> multiplayerDataCar;
    static inline std::vector<std::shared_ptr<IngameData>> multiplayerDataEvents;
    static inline std::shared_ptr<IngameData> nextIngameData;
    static inline engine::TaskHandle connectionLostEnumerator;
    // The running wait for the opponent's answer. Both the answer and the cancel button put it
    // back to an empty handle.
    static inline engine::TaskHandle rematchEnumerator;
    static inline engine::TaskHandle opponentRematchEnumerator;

    // The finish line of the scene, when it has one.
    engine::Object* finishLine = nullptr;
    // Cleared by resetProperties() if a controller exists at that moment, since it belongs to the
    // instance.
    bool isMissionFinished = false;

    static GameController* instance();
    // Scaled seconds since the run's clock started.
    static float gameTime();

    static float getFinalScore() { return finalScore; }
    static int getFinalXP() { return finalXP; }
    static bool getIsBrakeUsed() { return isBrakeUsed; }
    static float getElapsedTimeFromStartGame() { return elapsedTimeFromStartGame; }
    static bool getNitroUsed() { return isNitroUsed; }
    static float getFinalMaxSpeed() { return finalMaxSpeed; }
    static float getFinalDistance() { return finalDistance; }
    static int getFinalNearPass() { return finalNearPassCount; }
    static float getFinalWrongLaneDuration() { return finalWrongLaneDuration; }
    static int getNearPassBusCount() { return nearPassBusCount; }
    static int getNearPassTruckCount() { return nearPassTruckCount; }
    static int getNearPassWhileOnWheelieCount() { return nearPassWhileWheelieCount; }
    static int getFinalEliminate() { return finalEliminatedPolice; }
    static std::string getFinalHighSpeed();
    static std::string getFinalFrontLift();
    static std::string getFinalWrongLane();

    static void resetProperties();

    void awake() override;
    void update() override;
    void onDestroy() override;

    // ---- Per-frame run step, mission judgement and online recording
    // (game_controller_step.cpp, game_controller_recording.cpp)
    static void recordCrash(CollisionType collisionType, int aiIndex, bool carCrashed);
    static void recordMultiplierChange();
    static void recordNitroChanged(bool isOn);
    static void recordLiftChanged(bool isOn);
    static void recordTargetFinished();
    // The run's step with a chosen frame time; the engine passes its own.
    void runStep(float dt);
    engine::Task displayMissionComplete(int levelId);

    // ---- Run lifecycle: start, countdown, pause, restart, end, lost connection
    engine::Animator* flagAnimator = nullptr;
    engine::Object* flagCamera = nullptr;
    // Moved to the crash point by playCrashParticleAtPos(), which tests this and crashParticle
    // separately, as either may be missing.
    engine::Object* crashParticleGO = nullptr;
    engine::ParticleSystem* crashParticle = nullptr;
    engine::Object* trafficObject = nullptr;  // the spawner, or the online traffic
    engine::Object* weatherEffectGO = nullptr;
    engine::Object* connectionLostLabel = nullptr;
    std::string roadSpecularShader = "roadSpecularShader";
    std::string roadReflectiveSpecularShader = "roadReflectiveSpecularShader";
    std::string skyBoxShader = "skyBoxShader";
    std::string unlitTextureShader = "unlitTextureShader";

    // Holds hooks into other parts of the run. A hook may be empty, so it is tested before it is
    // called.
    static inline RunParts parts;

    // The player is in group 1 of the A/B test "anzu_v0".
    static bool IsAnzuActive();

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onApplicationPause(bool isClosed) override;

    void carReady();
    void screenTimerEnded();
    void pauseButtonClicked();
    void resumeButtonClicked();
    void settingsButtonClicked();
    void restartButtonClicked();
    void playAgain();
    void endGame();
    void displayGameOver();
    void showFinishLine(float distance);
    void displayFlagAnimation();
    void hideFlagAnimation();
    void tutorialEnded();
    void frontLiftTutorialEnded() {}
    void nitroTutorialEnded() {}
    void highSpeedTutorialEnded();
    void connectivityChanged(bool nowConnected);
    // ---- Leaving the run scene (game_controller_exits.cpp)
    void homeButtonClicked();
    void garageClicked();
    void nextButtonClicked();
    void highScoresClicked() {}
    void continueNextMission();
    // Checks the coins and the time window itself, but not whether the opponent has finished:
    // onlineRematch() does that first.
    void requestMultiplayerRematch();
    void rematchCancelButtonClicked();
    void onlineRematch();
    // ----
    void displayConnectionLostAndEndGame();
    void hideConnectionLost();
    void endMultiplayerGameWithDisconnect();

    // ---- Scoring, multiplier, nitro, front lift and crash outcome
    // (game_controller_scoring.cpp, game_controller_crash.cpp)
    static void playerMadeNearPass(float direction, const std::string& carName);
    static void nitroPressed();
    static void nitroReleased();
    // A crash calls this without asking whether nitro is on, so it must also cope with nitro being
    // off.
    static void endNitro();
    static void frontLiftPressed();
    static void frontLiftReleased();
    static void endfrontLift();
    static void brakePressed();
    static void brakeReleased() {}
    static float getSelfScoreMultiplierTimeLeftPercent();
    static void prepareFinalValues();
    static int getFinalScoreCoins();
    static int getFinalDistanceCoins();
    static int getFinalNearPassCoins();
    static int getFinalHighSpeedCoins();
    static int getFinalFrontLiftCoins();
    static int getFinalWrongLaneCoins();
    static int getFinalEliminateCoins();
    // Adds amounts already cut to whole coins, so it can be a few coins below the value of the
    // unrounded sum.
    static int getFinalTotalCoins();

    void playerMadeCrash(CollisionType collisionType);
    void playCrashParticleAtPos(glm::vec3 position, bool isSelf);
    void displayRaceEnd(bool skipRace);
    // Takes the tickets without checking the balance again. The popup has compared it with the
    // price before calling.
    void playerContinuesWithTicket(bool isRace);
    void playerContinuesWithAdd(bool isRace);

private:
    // The input's nitro, lift and brake buttons, while the run controller is enabled.
    void subscribeScoring();
    // Holding these handles keeps the subscriptions alive, so they must be released when the
    // controller is disabled.
    std::vector<engine::Subscription> scoringSubscriptions_;
    // ---- end of scoring and crash outcome

private:
    void stepHints(float speed);
    void stepMission(float dt);
    void stepOnlineFinish();
    void setUpScene();
    void restartConfirmed();
    engine::Task connectionLostSequence();
    std::vector<engine::Subscription> lifecycleSubscriptions_;

private:
    // Starts as INGAME when the program loads and becomes STARTING with the first reset.
    static inline GameStatus _gameStatus = GameStatus::INGAME;
    static inline GameController* _instance = nullptr;
};
