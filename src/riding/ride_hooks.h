#pragma once
// What the bike and the input read from and report to their neighbours (the run
// controller, the level, the traffic, the player settings, the bike catalogue, the
// cameras, the HUD, the sounds, the tutorial and the run's screens). The run scene
// installs one implementation; until it does, the defaults below ride a free run that
// is in game, with settings at their defaults and no listeners.
#include <string>

#include <glm/glm.hpp>

#include "core/game_types.h"

// The screen or panel that the back button acts on, first that applies.
enum class BackTarget { TutorialPanel, RaceEndPanel, Settings, Results, Pause, None };

class RideHooks {
public:
    virtual ~RideHooks() = default;

    // Run state.
    virtual bool menuInGame() const { return true; }
    virtual GameStatus runStatus() const { return GameStatus::INGAME; }
    virtual GameType gameType() const { return GameType::FreeRide; }
    virtual LaneType laneType() const { return LaneType::Oneway; }
    virtual bool isNitroDown() const { return false; }
    virtual bool isNitroActive() const { return false; }
    virtual float nitroTimeLeft() const { return 0.0f; }
    virtual bool selfFinished() const { return false; }  // online: the player has finished

    // Run counters and score the bike feeds.
    virtual void addHighspeedDuration(float) {}
    virtual void addFrontliftDuration(float) {}
    virtual void wrongLane(bool /*inWrongLane*/, float /*dt*/) {}
    virtual void addSelfScore(float) {}

    // Level and traffic.
    virtual float levelLength() const { return 0.0f; }  // 0: no loop laid yet
    virtual void moveTrafficToStart(float /*length*/) {}
    // After a loop: the run controller places the finish line when the race is near its end.
    virtual void looped(float /*totalDistance*/, float /*levelLength*/) {}

    // Contacts with the road edge.
    virtual void playerMadeCrash(CollisionType) {}
    virtual void roadEdgeHit(float /*speed*/) {}                       // camera shake + HIT sound
    virtual void roadEdgeCrash(bool /*rightEdge*/, glm::vec3 /*at*/) {}  // shake, glass, particles, CRASH

    // In-run sound.
    virtual void engineSound(float /*rpm*/, int /*shift*/, bool /*load*/) {}
    virtual void windVolume(float) {}
    virtual void engineFadeOut() {}
    virtual void uiClick() {}

    // Player settings and the bike catalogue.
    virtual ControlMode controlMode() const { return ControlMode::JOYSTICK; }
    virtual AccelerationMode accelerationMode() const { return AccelerationMode::MANUEL; }
    virtual float sensitivity() const { return 6.0f; }
    virtual CameraMode cameraMode() const { return CameraMode::NONE; }
    virtual void setCameraMode(CameraMode) {}
    virtual int qualityLevel() const { return 1; }
    virtual bool trafficDirRight() const { return true; }
    virtual float playerUpgradedNitro() const { return 1.0f; }  // the player's bike

    // Screens, tutorial, second chance.
    virtual BackTarget backTarget() const { return BackTarget::None; }
    virtual void closeTutorialPanel() {}
    virtual void pressRaceEndContinue() {}
    virtual void hideSettings() {}
    virtual bool secondChanceOpen() const { return false; }
    virtual int tutorialStep() const { return -1; }  // control tutorial step; -1 when none
    virtual void tutorialButtonClicked() {}

    // Recording and replay of online races, and the race camera reset.
    virtual void recordStep() {}
    virtual void resetRaceCamera() {}

    // The installed hooks (never null).
    static RideHooks& get();
    static void install(RideHooks* hooks);  // nullptr restores the defaults
};
