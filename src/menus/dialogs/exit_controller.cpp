/*
 * Shows and hides the exit dialog through setShown(): cancelling only hides it, while the exit
 * button quits the world. display() does nothing when there is no instance.
 */
#include "menus/dialogs/exit_controller.h"

#include "menus/widgets/interface_sound.h"

ExitController& ExitController::create(engine::World& world) {
    return build(world, "ExitScreen", "exittitle", menu_screen::Dialog, &ExitController::buttonCancelClicked);
}

void ExitController::display() {
    ExitController* self = instance();
    if (!self) return;
    self->setShown(true);
}

void ExitController::hide() { setShown(false); }

void ExitController::buttonCancelClicked() { hide(); }

void ExitController::buttonExitClicked() { world().quit(); }
