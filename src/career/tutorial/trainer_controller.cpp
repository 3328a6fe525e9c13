#include "career/tutorial/trainer_controller.h"

#include <array>
#include <utility>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "menus/widgets/interface_sound.h"

namespace {
using namespace std::string_view_literals;
constexpr std::array kStepNames{"Scenario"sv, "Map"sv, "FreeMode"sv, "PoliceMode"sv, "CustomizableMode"sv,
                                "OnlineMode"sv, "CaseOpen"sv, "Police"sv, "Upgrade"sv, "SelfMoto"sv, "Boss"sv,
                                "NewMap"sv, "FinalRace"sv, "TheEnd"sv, "FirstMotoBuy"sv, "FirstRaceFromGarage"sv,
                                "FirstRaceFromMap"sv, "ShowFirstRaceFromRaceSelect"sv, "FirstRaceFromRaceSelect"sv,
                                "FirstUpgrade"sv, "OnlineRoom"sv};
using Flag = DataController::Flag;
// The steps whose own flag the coach clears once the player has seen them.
constexpr std::pair<TrainingTypes, Flag> kClearedFlags[] = {
    {TrainingTypes::Scenario, Flag::ShouldDisplayTrainerForScenario},
    {TrainingTypes::CustomizableMode, Flag::ShouldDisplayTrainerForCustomizableMode},
    {TrainingTypes::CaseOpen, Flag::ShouldDisplayTrainerForCaseOpen},
    {TrainingTypes::Police, Flag::ShouldDisplayTrainerForPolice},
    {TrainingTypes::FinalRace, Flag::ShouldDisplayTrainerForFinalRace},
    {TrainingTypes::TheEnd, Flag::ShouldDisplayTrainerForTheEnd},
};
}  // namespace

TrainerController& TrainerController::create(engine::World& world) {
    return build(world, "TrainerScreen", "trainer", menu_screen::Coach, &TrainerController::buttonNextClicked);
}

void TrainerController::display(TrainingTypes type, engine::ui::Graphic*, float, bool, float) {
    spdlog::info("display_tutorial:{}", kStepNames[static_cast<std::size_t>(type)]);
    TrainerController* self = instance();
    if (!self) return;
    self->currentType = type;
    self->setShown(true);
}

void TrainerController::hide() {
    if (!isOpen()) return;
    setShown(false);
    DataController* data = DataController::instance();
    for (const auto& [step, flag] : kClearedFlags)
        if (step == currentType && data) data->setFlag(flag, false);
}

void TrainerController::buttonNextClicked() {
    playInterfaceSound(AudioType::UI_CLICK);
    hide();
}
