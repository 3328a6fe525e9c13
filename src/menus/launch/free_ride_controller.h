#pragma once
// The free-ride selection screen: the maps with the player's records and the start of a free
// ride on the chosen map.
#include "menus/widgets/menu_screen.h"

class FreeRideController : public MenuScreen<FreeRideController> {
public:
    void display();
    void hide();
    void OnButtonBackClicked();
    // buttonMap is named after the level type it starts.
    void OnButtonStartRace(const engine::Object& buttonMap);

    static FreeRideController& create(engine::World& world);
};
