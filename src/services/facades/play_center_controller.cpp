/*
 * Builds the panel as a dialog screen and shows or hides it through setShown; the back button
 * plays its sound and then takes the same path as hide.
 */
#include "services/facades/play_center_controller.h"

#include "menus/widgets/interface_sound.h"

PlayCenterController& PlayCenterController::create(engine::World& world) {
    return build(world, "PlayCenterScreen", "playcenter", menu_screen::Dialog,
                 &PlayCenterController::buttonBackClicked);
}

void PlayCenterController::display() { setShown(true); }

void PlayCenterController::hide() { setShown(false); }

void PlayCenterController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
