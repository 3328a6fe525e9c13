#pragma once
// The parts of a run scene that the run's life switches on, resets and calls, and that are
// built by their own owners (bike set-up, traffic, the race, police, mission and online HUDs,
// results screen, race camera, loading screen, settings, tutorial, the online race's home
// action). Each owner fills its entry; an empty entry leaves its step out.
#include <functional>
#include <optional>
#include <string>

#include "core/game_types.h"

class CarController;

struct OpponentBike {
    std::string model;
    int colorID = 0;
    int decalID = 0;
    int tireID = 0;
};

struct RunParts {
    // Bike set-up: the bikes from "Cars/<model>", already checked against the catalogue.
    std::function<CarController*(const std::string& model)> instantiatePlayer;
    std::function<CarController*(const OpponentBike&)> instantiateOpponent;
    // The game type's own HUD (race, police, mission or online), on or off.
    std::function<void(GameType, bool)> enableTypeHud;
    std::function<void(bool)> enableRaceCamera;
    std::function<void(bool)> enableResults;  // the results-screen controller
    std::function<void(const std::string& shader)> setSkyBoxShader;
    std::function<void()> resetTraffic;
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
};
