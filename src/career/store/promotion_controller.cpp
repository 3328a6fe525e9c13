/*
 * Opens a dialog and closes it on the back button after a sound; hide then has MenuController run
 * the next startup action, so closing it moves the startup sequence on.
 */
#include "career/store/promotion_controller.h"

#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"

PromotionController& PromotionController::create(engine::World& world) {
    return build(world, "PromotionScreen", "promotion", menu_screen::Dialog, &PromotionController::buttonBackClicked);
}

void PromotionController::display() { setShown(true); }

void PromotionController::hide() {
    setShown(false);
    MenuController::executeNextStartupAction();
}

void PromotionController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
