#include "career/map/gangs_controller.h"

#include "menus/hub/menu_controller.h"

GangsController& GangsController::create(engine::World& world) {
    return build(world, "GangsScreen", "gangs", menu_screen::FullScreen, &GangsController::OnButtonBackClicked);
}

void GangsController::display() {
    setShown(true);
}

void GangsController::hide() { setShown(false); }

void GangsController::OnButtonBackClicked() {
    hide();
    menu_screen::returnHome();
}
