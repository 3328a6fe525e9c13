// Leaving the garage for the career, and the trainer's steps for the first purchase and the
// first upgrade.
#include "career/tutorial/trainer_controller.h"
#include "core/audio_type.h"
#include "core/car_data.h"
#include "core/data_controller.h"
#include "core/x_debug.h"
#include "engine/ui/graphics.h"
#include "menus/garage/garage_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"

namespace {
// Passes a missing object through as null, so a layout without the target still reaches the
// trainer call.
engine::ui::Graphic* imageOf(engine::Object* o) { return o ? o->getComponent<engine::ui::Image>() : nullptr; }
engine::ui::Graphic* imageOfFirstChild(engine::Object* o) {
    return o && !o->children().empty() ? imageOf(o->children().front().get()) : nullptr;
}
}  // namespace

// The old state is copied to prevMenuState before menuState is overwritten; swapped, both would
// hold GANGS_MENU and the way back would be lost. The new screen is displayed last because the
// state has to be set by then.
void GarageController::buttonNextClicked() {
    playInterfaceSound(AudioType::UI_CLICK);
    MenuController::hideActiveScreen();
    MenuController::prevMenuState = MenuController::menuState;
    MenuController::menuState = MenuState::GANGS_MENU;
    MenuController::displayActiveScreen();
}

// Moves the trainer on after an upgrade click: from maximum speed to the acceleration price, then
// from acceleration to the next button. That last step clears the flag and so ends the sequence.
// The other three upgrades leave the trainer where it is.
void GarageController::showUpgradeTrainer(const std::string& upgradeType) {
    DataController* data = DataController::instance();
    if (!data || !data->shouldDisplayTrainerForUpgrade()) return;
    if (upgradeType == "maxSpeed") {
        TrainerController::display(
            TrainingTypes::FirstUpgrade,
            imageOf(upgradeAccelerationCoinLabel ? upgradeAccelerationCoinLabel->object().parent() : nullptr), 60, true,
            0);
    } else if (upgradeType == "acceleration") {
        TrainerController::display(TrainingTypes::FirstUpgrade, imageOfFirstChild(nextButtonGO), 60, true, 0);
        data->setShouldDisplayTrainerForUpgrade(false);
    }
}

// The first purchase takes priority, so a player without this bike is led to the buy button and
// not to upgrades. Otherwise the upgrade lesson starts at its tab, provided the bike's maximum
// speed has not been raised yet.
void GarageController::showTrainerOnDisplay() {
    DataController* data = DataController::instance();
    if (!data) return;
    if (data->shouldDisplayTrainerForFirstMotoBuy() && !carOwned()) {
        startTask(FlowBuyTutorial());
        return;
    }
    const CarData* car = currentCarData();
    if (data->shouldDisplayTrainerForUpgrade() && car && car->maxSpeedUpgradeLevel() == 0)
        TrainerController::display(TrainingTypes::FirstUpgrade, imageOf(upgradesButtonGO), 80, true, 0);
}

// The second step of the upgrade lesson: once the tab is open, the trainer points at the parent of
// the maximum speed price.
void GarageController::showTrainerOnUpgradesTab() {
    DataController* data = DataController::instance();
    if (data && data->shouldDisplayTrainerForUpgrade())
        TrainerController::display(
            TrainingTypes::FirstUpgrade,
            imageOf(upgradeMaxSpeedCoinLabel ? upgradeMaxSpeedCoinLabel->object().parent() : nullptr), 100, true, 0);
}

// The button is read after the half second wait, so the trainer gets the value buyButtonGO has at
// that moment.
engine::Task GarageController::FlowBuyTutorial() {
    co_await engine::seconds(0.5f);
    xDebug::LogDebug("tutorial_button_buy");
    TrainerController::display(TrainingTypes::FirstMotoBuy, imageOf(buyButtonGO), 100, true, 0);
}

// Started by buyCar. The controller is looked up after the wait, not before it. Clearing the first
// purchase flag stops showTrainerOnDisplay from offering that lesson again, and the race hint is
// given once because its own flag is cleared straight after.
engine::Task GarageController::FlowVehicleBought() {
    co_await engine::seconds(0.5f);
    DataController* data = DataController::instance();
    if (!data) co_return;
    data->setShouldDisplayTrainerForFirstMotoBuy(false);
    if (data->shouldDisplayFirstRaceFromGarage()) {
        TrainerController::display(TrainingTypes::FirstRaceFromGarage, imageOfFirstChild(nextButtonGO), 100, true, 0);
        data->setShouldDisplayFirstRaceFromGarage(false);
    }
}
