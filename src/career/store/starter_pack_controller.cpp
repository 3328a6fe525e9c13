/*
 * Shows and hides a dialog whose back button plays a sound and closes it through hide, with no
 * startup action to follow.
 */
#include "career/store/starter_pack_controller.h"

#include "menus/widgets/interface_sound.h"

StarterPackController& StarterPackController::create(engine::World& world) {
    return build(world, "StarterPackScreen", "starterpack", menu_screen::Dialog,
                 &StarterPackController::buttonBackClicked);
}

void StarterPackController::display() { setShown(true); }

void StarterPackController::hide() { setShown(false); }

void StarterPackController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
