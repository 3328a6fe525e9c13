#pragma once
// The coach overlay of the menu: one step of guidance at a time over any screen.
#include "menus/widgets/menu_screen.h"

namespace engine::ui {
struct Graphic;
}

enum class TrainingTypes : int {
    Scenario = 0, Map, FreeMode, PoliceMode, CustomizableMode, OnlineMode, CaseOpen, Police, Upgrade, SelfMoto,
    Boss, NewMap, FinalRace, TheEnd, FirstMotoBuy, FirstRaceFromGarage, FirstRaceFromMap, ShowFirstRaceFromRaceSelect,
    FirstRaceFromRaceSelect, FirstUpgrade, OnlineRoom
};

class TrainerController : public MenuScreen<TrainerController> {
public:
    TrainingTypes currentType = TrainingTypes::Scenario;

    // target: the element to point at, or none; radius in reference pixels.
    static void display(TrainingTypes type, engine::ui::Graphic* target, float radius, bool right,
                        float arrowAnimateConstant);
    void hide();
    void buttonNextClicked();

    static TrainerController& create(engine::World& world);
};
