#include "career/store/free_car_popup_controller.h"

#include "menus/widgets/interface_sound.h"

FreeCarPopupController& FreeCarPopupController::create(engine::World& world) {
    return build(world, "FreeCarPopupScreen", "freecar", menu_screen::Dialog, &FreeCarPopupController::buttonCloseClicked);
}

void FreeCarPopupController::display(const std::string&, std::int64_t) {
    setShown(true);
    playInterfaceSound(AudioType::UI_POPUP);
}

void FreeCarPopupController::hide() {
    setShown(false);
}

void FreeCarPopupController::buttonCloseClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
