// Leaving the garage for the career, and the trainer's steps for the first purchase.
#include "core/audio_type.h"
#include "core/data_controller.h"
#include "core/menu_sound_controller.h"
#include "core/x_debug.h"
#include "menus/garage/garage_controller.h"

void GarageController::buttonNextClicked() {
    if (MenuSoundController* sound = MenuSoundController::instance()) sound->playFromPool(AudioType::UI_CLICK);
}

engine::Task GarageController::FlowBuyTutorial() {
    co_await engine::seconds(0.5f);
    xDebug::Log("tutorial_button_buy");
}

engine::Task GarageController::FlowVehicleBought() {
    co_await engine::seconds(0.5f);
    DataController* data = DataController::instance();
    if (!data) co_return;
    data->setShouldDisplayTrainerForFirstMotoBuy(false);
    if (data->shouldDisplayFirstRaceFromGarage()) data->setShouldDisplayFirstRaceFromGarage(false);
}
