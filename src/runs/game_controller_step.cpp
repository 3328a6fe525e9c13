// The run controller's step every frame: multiplier time-outs, top speed, nitro drain, the
// in-run hints, the high-speed stretch, the mission's counters and verdict, the online finish.
#include <algorithm>

#include "career/missions/missions_ui_controller.h"
#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/menu_sound_controller.h"
#include "core/sound_controller.h"
#include "engine/core/world.h"
#include "online/multiplayer_connection.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/game_over_controller.h"
#include "runs/in_game_controller.h"
#include "services/facades/do_rovuroriz.h"

namespace {
using GC = GameController;
using RuleType = MissionsManager::RuleType;

engine::World& world() { return engine::World::current(); }
float now() { return static_cast<float>(world().time().sceneTime); }
int truncated(float v) { return static_cast<int>(v); }

void playInterfaceSound(AudioType type) {
    if (MenuSoundController* sound = MenuSoundController::instance()) sound->playFromPool(type);
}
void fadeOutMusic() {
    if (SoundController* sound = SoundController::instance()) sound->fadeOutMusicVolume();
}
void hideHud() {
    if (InGameController* hud = InGameController::instance()) hud->hideUI();
}
void stopBike() {
    // The hard-brake flag is static, so it is set even when there is no car to stop.
    InputController::isHardBrake = true;
    if (GC::carController) GC::carController->stopCar();
}

// The mission bar's counter for each rule type that has one.
struct MissionStat {
    RuleType rule;
    const char* stat;
    // A plain function pointer: only lambdas without captures convert to it, so a row can read
    // just the mission's rules and static counters.
    int (*value)(const MissionsManager::MissionRules&);
};
// A rule without a row here is left off the bar. Several rules share one stat name, so in a
// mission that has two of them the later one in the rules array is written last.
constexpr MissionStat kMissionStats[] = {
    {RuleType::ElapsedTime, "time_left", [](const auto&) { return truncated(GC::elapsedTimeFromStartGame); }},
    {RuleType::TimeLeft, "time_left", [](const auto& r) { return std::max(r.timeLeft, 0); }},
    {RuleType::WrongLaneTime, "wrong_lane_time", [](const auto&) { return truncated(GC::finalWrongLaneDuration); }},
    {RuleType::TotalNearPassCount, "near_pass", [](const auto&) { return GC::finalNearPassCount; }},
    {RuleType::NearPassBusCount, "near_pass", [](const auto&) { return GC::nearPassBusCount; }},
    {RuleType::NearPassPoliceCount, "near_pass", [](const auto&) { return GC::nearPassTruckCount; }},
    {RuleType::EliminatePolice, "eliminate_police", [](const auto&) { return GC::eliminatedPolice; }},
    {RuleType::NearPassWhileWheelie, "near_pass", [](const auto&) { return GC::nearPassWhileWheelieCount; }},
};
}  // namespace

void GameController::update() { runStep(world().time().deltaTime); }

void GameController::runStep(float dt) {
    const float t = now();
    // A multiplier falls straight back to 1 once more than nearPassMaximumDuration has gone by
    // since that side's last near pass; there is no gradual decay.
    if (selfScoreMultiplier > 1 && t > lastSelfNearPassTime + nearPassMaximumDuration) selfScoreMultiplier = 1;
    if (opponentScoreMultiplier > 1 && t > lastOpponentNearPassTime + nearPassMaximumDuration)
        opponentScoreMultiplier = 1;

    const float speed = carController ? carController->currentSpeed : 0.0f;
    // A running maximum: without a car the speed counts as 0 and leaves an earlier peak alone. The
    // results screen compares it with the stored best speed.
    finalMaxSpeed = std::max(finalMaxSpeed, speed);

    if (isfrontLiftActive && InputController::isBrakePressed) endfrontLift();

    if (isNitroActive) {
        nitroTimeLeft -= dt;
        if (nitroTimeLeft <= 0.0f) endNitro();
    }

    stepHints(speed);

    // Counts one unbroken stretch: a single frame below 100 sets it back to 0, and outside INGAME
    // it keeps its value.
    if (gameStatus() == GameStatus::INGAME) {
        if (speed >= 100.0f)
            currentHighSpeedDuration += dt;
        else
            currentHighSpeedDuration = 0;
    }

    const GameType type = ApplicationController::currentGameType();
    if (type == GameType::Missions) stepMission(dt);
    if (type == GameType::Multiplayer) stepOnlineFinish();
}

// The one-off hints of the first runs. Without the tutorial's overlay they stay due: the
// high-speed hint pauses the run, and only the overlay's end would let it go on.
void GameController::stepHints(float speed) {
    const RunParts::TutorialController& tutorial = parts.tutorialController;
    // The flag is cleared before the overlay opens, so the hint does not repeat while the speed
    // stays at 100 or more.
    if (willDisplayTutorialForHighSpeed && speed >= 100.0f && tutorial.displayHighSpeed) {
        willDisplayTutorialForHighSpeed = false;
        world().time().timeScale = 0;
        tutorial.displayHighSpeed();
    }
    // The front-lift hint needs a nitro upgrade and waits until the nitro hint is no longer due.
    const bool canLift = carController && carController->stats.upgradedNitro > 0.0f;
    if (canLift && willDisplayTutorialForFrontLift && speed > 120.0f && !willDisplayTutorialForNitro &&
        tutorial.displayfrontLift) {
        willDisplayTutorialForFrontLift = false;
        tutorial.displayfrontLift();
    }
}

void GameController::stepMission(float dt) {
    const GameStatus status = gameStatus();
    if (status == GameStatus::GAMEOVER || status == GameStatus::STARTING) return;
    // The clock advances before the finished check, so it goes on during the second between a
    // success and the GAMEOVER status.
    elapsedTimeFromStartGame += dt;
    MissionsManager* missions = MissionsManager::instance();
    MissionsManager::Mission* mission = missions ? missions->GetCurrentMission() : nullptr;
    // isMissionFinished latches the verdict. Without it each later frame would judge the mission
    // again and could start another completion task.
    if (isMissionFinished || !mission) return;

    // A reference into the mission itself: the setters below supply the values to be judged, so
    // they must run before the switch on GetMissionsStatus.
    MissionsManager::MissionRules& rules = mission->GetRules();
    rules.SetScore(truncated(selfScore));
    rules.SetElapsedTime(truncated(elapsedTimeFromStartGame));
    // The limit is in minutes: a value of 2 gives 120 s, and after 30.5 s the 89.5 left is stored
    // as 89. Truncation is toward zero, so the result turns negative only a full second past the
    // limit.
    rules.SetTimeLeft(
        truncated(static_cast<float>(rules.GetRuleValue(RuleType::TimeLeft)) * 60.0f - elapsedTimeFromStartGame));
    rules.SetNitroUsed(isNitroUsed ? 1 : 0);
    rules.SetBrakeUsed(isBrakeUsed ? 1 : 0);
    // The car's accumulated total plus its present z: 4000 and 250.7 give 4250. Without a car the
    // distance is 0.
    const float metres =
        carController ? carController->totalDistance + carController->transform().localPosition.z : 0.0f;
    rules.SetDistance(truncated(metres));
    rules.SetWrongLaneTime(truncated(finalWrongLaneDuration));
    rules.SetTotalNearPassCount(finalNearPassCount);
    rules.SetNearPassBusCount(nearPassBusCount);
    rules.SetNearPassTruckCount(nearPassTruckCount);

    MissionsUIController* bar = MissionsUIController::instance();
    if (bar)
        for (const auto& [rule, target] : rules.GetRulesArray())
            for (const MissionStat& s : kMissionStats)
                if (s.rule == rule) bar->SetMissionStats(s.stat, s.value(rules));

    const auto icon = [bar](const char* name) {
        if (bar) bar->SetCurrentMissionsIcon(name);
    };
    // A success leaves the status alone here and hands the ending to displayMissionComplete; a
    // failure ends the run in this same frame.
    switch (rules.GetMissionsStatus()) {
        case MissionsManager::MissionStatus::Finished:
            gameEnded.raise();
            stopBike();
            displayFlagAnimation();
            hideHud();
            icon("iconCheck");
            isMissionFinished = true;
            startTask(displayMissionComplete(mission->id));
            break;
        case MissionsManager::MissionStatus::Failed:
            icon("iconFailed");
            isMissionFinished = true;
            // The results screen reads the final values as it opens, so they are prepared first.
            prepareFinalValues();
            setGameStatus(GameStatus::GAMEOVER);
            gameEnded.raise();
            stopBike();
            TrafficController::hideTraffic();
            hideHud();
            if (GameOverController* results = GameOverController::instance()) results->displayGameOverScreen(false);
            fadeOutMusic();
            playInterfaceSound(AudioType::AUDIENCE_LOSE);
            break;
        case MissionsManager::MissionStatus::Unfinished: break;
    }
}

engine::Task GameController::displayMissionComplete(int /*levelId*/) {
    co_await engine::seconds(1.0f);
    DORovuroriz::LogLevelResult(true);
    // The mission advances before the screen opens, and the screen counts on that: it takes the
    // mission just won as the current id minus one. Moving this below displayGameOverScreen would
    // shift the prize and the title by one mission.
    if (DataController* data = DataController::instance()) data->setCurrentMissionId(data->currentMissionId() + 1);
    prepareFinalValues();
    setGameStatus(GameStatus::GAMEOVER);
    TrafficController::hideTraffic();
    if (GameOverController* results = GameOverController::instance()) results->displayGameOverScreen(true);
    fadeOutMusic();
    playInterfaceSound(AudioType::AUDIENCE_WIN);
}

// The player's online finish; the race end and the upload belong to the online race HUD. A
// room without a distance has no finish line, and no finish at the start either.
void GameController::stepOnlineFinish() {
    const GameStatus status = gameStatus();
    if (status != GameStatus::INGAME && status != GameStatus::STARTING) return;
    const int target = MultiplayerConnection::SelectedRoomType.TargetDistance;
    // The distance must be strictly past the target: with a target of 1000, exactly 1000 does not
    // finish yet.
    if (target < 1 || !carController || carController->getDistance() <= static_cast<float>(target)) return;
    recordTargetFinished();
    if (MultiplayerConnection::GameData) MultiplayerConnection::GameData->SelfFinished = true;
    hideHud();
    displayFlagAnimation();
    // Stamped from the unscaled clock, not from the scene time that now() returns.
    multiplayerRealFinishTime = static_cast<float>(world().time().unscaledTime);
    if (SoundController* sound = SoundController::instance()) sound->fadeOutCarEngineVolume();
    // Leaving INGAME and STARTING is what stops the next frame from recording the finish a second
    // time.
    setGameStatus(GameStatus::GAMEOVER);
}
