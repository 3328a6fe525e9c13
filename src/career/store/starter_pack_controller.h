#pragma once
// The starter pack offer: coins, tickets and a bike for a limited time.
#include "menus/widgets/menu_screen.h"

class StarterPackController : public MenuScreen<StarterPackController> {
public:
    void display();
    void hide();
    void buttonBackClicked();

    static StarterPackController& create(engine::World& world);
};
