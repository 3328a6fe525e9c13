/*
 * Builds the police-mode screen and records POLICE_MODE_MENU as the menu state before showing it;
 * the back button hides it and returns to the home screen.
 */
#include "menus/launch/police_controller.h"

#include "menus/hub/menu_controller.h"

PoliceController& PoliceController::create(engine::World& world) {
    return build(world, "PoliceScreen", "police", menu_screen::FullScreen, &PoliceController::OnButtonBackClicked);
}

void PoliceController::display() {
    MenuController::menuState = MenuState::POLICE_MODE_MENU;
    setShown(true);
}

void PoliceController::hide() { setShown(false); }

void PoliceController::OnButtonBackClicked() {
    hide();
    menu_screen::returnHome();
}
