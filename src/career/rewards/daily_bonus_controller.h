#pragma once
// The daily-race bonus: the streak of days with a raced daily race.
#include "menus/widgets/menu_screen.h"

class DailyBonusController : public MenuScreen<DailyBonusController> {
public:
    void display();
    void hide();
    void buttonBackClicked();
    // Whether a bonus can be claimed now: none until the daily races are in.
    static bool canClaimBonus() { return false; }

    static DailyBonusController& create(engine::World& world);
};
