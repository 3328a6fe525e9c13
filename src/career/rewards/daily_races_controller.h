#pragma once
// The daily races: the day's races and their ticket rewards.
#include "menus/widgets/menu_screen.h"

class DailyRacesController : public MenuScreen<DailyRacesController> {
public:
    void display();
    void hide();
    void buttonBackClicked();

    static DailyRacesController& create(engine::World& world);
};
