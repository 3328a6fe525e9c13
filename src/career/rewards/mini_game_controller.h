#pragma once
// The case-opening mini-game: standard and premium cases on the spinning strip.
#include "menus/widgets/menu_screen.h"

class MiniGameController : public MenuScreen<MiniGameController> {
public:
    void display();
    void hide();
    void buttonBackClicked();

    static MiniGameController& create(engine::World& world);
};
