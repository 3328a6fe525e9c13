/*
 * Builds the custom-race dialog and switches its visibility; the back button plays its sound and
 * closes the dialog without the returnHome() call of the full screens.
 */
#include "menus/launch/customize_ui_controller.h"

#include "menus/widgets/interface_sound.h"

CustomizeUIController& CustomizeUIController::create(engine::World& world) {
    return build(world, "CustomizeUIScreen", "customrace", menu_screen::Dialog,
                 &CustomizeUIController::buttonBackClicked);
}

void CustomizeUIController::display() { setShown(true); }

void CustomizeUIController::hide() { setShown(false); }

void CustomizeUIController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
