#pragma once
// The home screen's game-mode buttons: each mode locks below its player level, the buttons
// spread across the screen by its aspect ratio, and the trainer points at the first mode the
// player has not been introduced to yet.
#include <vector>

#include "engine/core/behaviour.h"

namespace engine::ui {
struct Image;
}

class MainMenuController : public engine::Behaviour {
public:
    std::vector<engine::Object*> lockableButtons;
    engine::Object* btnFreeRide = nullptr;
    engine::Object* btnCustomRace = nullptr;
    engine::Object* btnMissions = nullptr;
    engine::Object* btnDailyRaces = nullptr;
    engine::Object* btnPolice = nullptr;
    engine::Object* btnOnlineRaces = nullptr;
    engine::Object* btnRaces = nullptr;
    engine::ui::Image* caseOpenIcon = nullptr;

    int missionsModeUnlockLevel = 3;
    int policeModeUnlockLevel = 5;
    int freeModeUnlockLevel = 7;
    int onlineModeUnlockLevel = 9;
    int dailyRaceModeUnlockLevel = 11;
    int customModeUnlockLevel = 13;

    // "Lock" is shown exactly while locked, its "Text" showing the unlock level.
    void SetMenuButtonState(engine::Object& button, bool state, int lockLevel);
    // modeLock: the "Lock" child; its parent's name picks the unlock level.
    void buttonLockClicked(const engine::Object& modeLock);
    int unlockLevelOf(const engine::Object& button) const;

    // On the home screen's container, with its buttons under "modes".
    static MainMenuController& attach(engine::Object& container);

    void onEnable() override;

private:
    void layOutButtons();
    void pointTrainer();
};
