/*
 * Shows and hides the share dialog through setShown(); its close button, also handed to build(),
 * plays the back sound and then hides it.
 */
#include "menus/dialogs/share_controller.h"

#include "menus/widgets/interface_sound.h"

ShareController& ShareController::create(engine::World& world) {
    return build(world, "ShareScreen", "share", menu_screen::Dialog, &ShareController::buttonPictureCloseClicked);
}

void ShareController::display() { setShown(true); }

void ShareController::hide() { setShown(false); }

void ShareController::buttonPictureCloseClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
