#pragma once
// What the bike and the input need from the parts of a run scene that call them back
// without a class of their own to reach yet (menu state, traffic, online state,
// crash outcome, cameras, HUD, tutorial, the run's screens, online recording). The run
// scene installs one implementation; until it does, the defaults ride a free run in game.
#include <string>

#include <glm/glm.hpp>

#include "core/game_types.h"

// The screen or panel that the back button acts on, first that applies.
enum class BackTarget { TutorialPanel, RaceEndPanel, Settings, Results, Pause, None };

class RideHooks {
public:
    virtual ~RideHooks() = default;

    // The menu's scene state is INGAME (bikes only step then).
    virtual bool menuInGame() const { return true; }
    virtual bool selfFinished() const { return false; }  // online: the player has finished

    // Traffic and the run's finish line.
    virtual void moveTrafficToStart(float /*length*/) {}
    // After a loop: the run controller places the finish line when the race is near its end.
    virtual void looped(float /*totalDistance*/, float /*levelLength*/) {}

    // Contacts with the road edge: the crash outcome, the camera shake, the HUD's broken
    // glass on that side and the crash particles.
    virtual void playerMadeCrash(CollisionType);  // default: the run controller's crash outcome
    virtual void roadEdgeHit(float /*speed*/) {}
    virtual void roadEdgeCrash(bool /*rightEdge*/, glm::vec3 /*particlesAt*/) {}

    // The player's bike's upgraded nitro (no nitro: no nitro and no lift button).
    virtual float playerUpgradedNitro() const { return 1.0f; }

    // Screens, tutorial, second chance.
    virtual BackTarget backTarget() const { return BackTarget::None; }
    virtual void closeTutorialPanel() {}
    virtual void pressRaceEndContinue() {}
    virtual void hideSettings() {}
    virtual bool secondChanceOpen() const;  // default: the second-chance popup is open
    virtual int tutorialStep() const { return -1; }  // control tutorial step; -1 when none
    virtual void tutorialButtonClicked() {}

    // Recording of online runs, and the race camera reset.
    virtual void recordStep() {}
    virtual void resetRaceCamera();  // default: the race camera

    // ---- Contacts with traffic (ride_hooks_contacts.cpp)
    // The race camera's hit shake with the bike's speed, the HUD's broken glass on one side,
    // the online recording of a contact, and the rider's blinking.
    virtual void shakeCamera(float speed);  // default: the race camera
    virtual void showBrokenGlass(bool onLeft);  // default: the in-race HUD
    virtual void recordCrash(CollisionType, int /*aiIndex*/, bool /*carCrashed*/) {}
    virtual void toggleRiderRenderers();  // default: the player's rider
    virtual void showRider();             // default: the player's rider, as the view requires
    // ---- end of contacts with traffic

    // The installed hooks (never null).
    static RideHooks& get();
    static void install(RideHooks* hooks);  // nullptr restores the defaults
};
