#pragma once
// The 28-day login calendar and its rewards.
#include "menus/widgets/menu_screen.h"

class DailyLoginBonusController : public MenuScreen<DailyLoginBonusController> {
public:
    void display();
    void hide();
    void buttonBackClicked();
    // Whether a day of the calendar can be claimed now: none until the calendar is in.
    static bool canClaimBonus() { return false; }

    static DailyLoginBonusController& create(engine::World& world);
};
