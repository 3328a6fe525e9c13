/*
 * Shows a dialog and, on the back button, plays the back sound and hides it; hiding also asks
 * MenuController for its next startup action, once this dialog is gone.
 */
#include "career/rewards/daily_bonus_controller.h"

#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"

DailyBonusController& DailyBonusController::create(engine::World& world) {
    return build(world, "DailyBonusScreen", "dailybonus", menu_screen::Dialog,
                 &DailyBonusController::buttonBackClicked);
}

void DailyBonusController::display() { setShown(true); }

void DailyBonusController::hide() {
    setShown(false);
    MenuController::executeNextStartupAction();
}

void DailyBonusController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
