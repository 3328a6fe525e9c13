#pragma once
// The parts of a run scene that the run's life switches on, resets and calls, and that are
// still to be built by their owners (the race, police, mission and online HUDs, results
// screen, loading screen, settings, tutorial, final figures, rematch and the home action). Each owner fills its entry; an empty entry leaves its step out.
#include <functional>
#include <optional>
#include <string>

#include "core/game_types.h"

struct OpponentBike {
    std::string model;
    int colorID = 0;
    int decalID = 0;
    int tireID = 0;
};

struct RunParts {
    // The game type's own HUD (race, police, mission or online), on or off.
    std::function<void(GameType, bool)> enableTypeHud;
    std::function<void(bool)> enableResults;  // the results-screen controller
    std::function<void()> resetRace;          // the career race HUD
    std::function<void()> resetOnlineRace;    // the online race HUD
    std::function<void()> updateMissionBar;   // the mission HUD
    std::function<void()> fillRaceInfo;       // the race catalogue's race information
    std::function<std::optional<int>()> currentMissionId;
    std::function<void()> prepareFinalValues;  // the run's final figures
    std::function<void()> rematch;             // restart of an online race
    // Screens.
    std::function<void(bool showRace, bool showOnline)> displayLoading;
    std::function<void()> hideLoading;
    std::function<void(bool accomplishedMission)> displayGameOverScreen;
    std::function<void()> hideGameOverScreen;
    std::function<void()> displaySettings;
    std::function<void()> displayControlsTutorial;
    std::function<void()> homeAction;  // the home button's action

    // ---- Scoring and crash outcome: the HUD, race HUDs, tutorial, online recording and
    // the remote settings.
    std::function<void(float direction, int points)> playNearMissAnimation;
    std::function<void()> displayNitroTutorial;
    std::function<void(bool)> setRaceBonus;               // the career race HUD
    std::function<void()> lostRacing;                     // the career race HUD loses the race
    std::function<void(bool skipRace)> displayCareerRaceEnd;
    std::function<void()> displayOnlineRaceEnd;
    std::function<void()> recordMultiplierChange;
    std::function<void(bool isOn)> recordNitroChanged;
    std::function<void(bool isOn)> recordLiftChanged;
    std::function<bool()> watchAndContinueEnabled;        // remote "isWatchAndContinueEnable"
    // ---- end of scoring and crash outcome
};
