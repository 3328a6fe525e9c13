#include "menus/garage/garage_controller.h"

#include "core/application_controller.h"
#include "menus/hub/menu_controller.h"

GarageController& GarageController::create(engine::World& world) {
    return build(world, "GarageScreen", "garage", menu_screen::FullScreen, &GarageController::buttonBackClicked);
}

void GarageController::display() { setShown(true); }

void GarageController::hide() { setShown(false); }

void GarageController::buttonCancelClicked() {}

void GarageController::displayCarModel(const std::string& model) {
    const ApplicationController* app = ApplicationController::instance();
    currentCarIndex = 0;
    if (!app) return;
    for (std::size_t i = 0; i < app->cars.size(); ++i)
        if (app->cars[i].model == model) currentCarIndex = static_cast<int>(i);
}

void GarageController::buttonBackClicked() {
    if (MenuController* menu = MenuController::instance()) menu->buttonGarageBackClicked();
}
