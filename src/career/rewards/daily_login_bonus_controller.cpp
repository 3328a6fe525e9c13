/*
 * Runs a dialog from display to its back button, which plays a sound and calls hide; hide takes
 * the dialog down before it lets MenuController go on to the next startup action.
 */
#include "career/rewards/daily_login_bonus_controller.h"

#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"

DailyLoginBonusController& DailyLoginBonusController::create(engine::World& world) {
    return build(world, "DailyLoginBonusScreen", "dailylogin", menu_screen::Dialog,
                 &DailyLoginBonusController::buttonBackClicked);
}

void DailyLoginBonusController::display() { setShown(true); }

void DailyLoginBonusController::hide() {
    setShown(false);
    MenuController::executeNextStartupAction();
}

void DailyLoginBonusController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
