#pragma once
// The overlay shown while a scene loads: a plain cover, or before a race the player's card
// facing the rivals.
#include "menus/widgets/menu_screen.h"

class LoadingController : public MenuScreen<LoadingController> {
public:
    static void display(bool isRace, bool isOnline);
    static void hide();

    static LoadingController& create(engine::World& world);
};
