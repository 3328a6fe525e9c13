#pragma once
// The classes a run scene calls that are not built yet, one entry per class and named after
// it. The run calls each entry where the class's own call will stand; an empty entry leaves
// its step out. Whoever builds a class replaces its entry with the direct call.
#include <functional>
#include <string>

#include "core/game_types.h"

struct OpponentBike {
    std::string model;
    int colorID = 0;
    int decalID = 0;
    int tireID = 0;
};

struct RunParts {
    // MultiPlayerUIController: the online race HUD.
    struct MultiPlayerUIController {
        std::function<void(bool)> enable;
        std::function<void()> displayRaceEnd;
    } multiPlayerUIController;

    // TutorialController: the control tutorial and the one-off hints of the first runs.
    struct TutorialController {
        std::function<void()> displayControls;
        std::function<void()> displayNitro;
        std::function<void()> displayHighSpeed;
        std::function<void()> displayfrontLift;
        std::function<bool()> panelOpen;  // the back button closes it
        std::function<void()> closePanel;
        std::function<int()> tutorialStep;  // the control tutorial's step; -1 when none
        std::function<void()> tutorialButtonClicked;
    } tutorialController;
};
