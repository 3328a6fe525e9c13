#include "career/missions/missions_controller.h"

#include "menus/hub/menu_controller.h"

MissionsController& MissionsController::create(engine::World& world) {
    return build(world, "MissionsScreen", "missions", menu_screen::FullScreen, &MissionsController::OnButtonBackClicked);
}

void MissionsController::display() {
    setShown(true);
}

void MissionsController::hide() { setShown(false); }

void MissionsController::OnButtonBackClicked() {
    hide();
    menu_screen::returnHome();
}
