/*
 * Opens and closes a dialog whose back button plays a sound and then calls hide; hiding it starts
 * no further startup action.
 */
#include "career/rewards/daily_races_controller.h"

#include "menus/widgets/interface_sound.h"

DailyRacesController& DailyRacesController::create(engine::World& world) {
    return build(world, "DailyRacesScreen", "dailyraces", menu_screen::Dialog,
                 &DailyRacesController::buttonBackClicked);
}

void DailyRacesController::display() { setShown(true); }

void DailyRacesController::hide() { setShown(false); }

void DailyRacesController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
