#include "career/tutorial/trainer_controller.h"

#include <array>
#include <string_view>

#include <spdlog/spdlog.h>

#include "menus/widgets/interface_sound.h"

namespace {
using namespace std::string_view_literals;
constexpr std::array kStepNames{"Scenario"sv, "Map"sv, "FreeMode"sv, "PoliceMode"sv, "CustomizableMode"sv,
                                "OnlineMode"sv, "CaseOpen"sv, "Police"sv, "Upgrade"sv, "SelfMoto"sv, "Boss"sv,
                                "NewMap"sv, "FinalRace"sv, "TheEnd"sv, "FirstMotoBuy"sv, "FirstRaceFromGarage"sv,
                                "FirstRaceFromMap"sv, "ShowFirstRaceFromRaceSelect"sv, "FirstRaceFromRaceSelect"sv,
                                "FirstUpgrade"sv, "OnlineRoom"sv};
}  // namespace

TrainerController& TrainerController::create(engine::World& world) {
    return build(world, "trainer", menu_screen::Coach, &TrainerController::buttonNextClicked);
}

void TrainerController::display(TrainingTypes type, engine::ui::Graphic*, float, bool, float) {
    spdlog::info("display_tutorial:{}", kStepNames[static_cast<std::size_t>(type)]);
    TrainerController* self = instance();
    if (!self) return;
    self->currentType = type;
    self->setShown(true);
}

void TrainerController::hide() { setShown(false); }

void TrainerController::buttonNextClicked() {
    playInterfaceSound(AudioType::UI_CLICK);
    hide();
}
