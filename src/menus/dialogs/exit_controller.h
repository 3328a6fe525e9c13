#pragma once
// The exit screen the back key opens on the home screen: leave the game or stay.
#include "menus/widgets/menu_screen.h"

class ExitController : public MenuScreen<ExitController> {
public:
    static void display();
    void hide();
    void buttonCancelClicked();
    void buttonExitClicked();

    static ExitController& create(engine::World& world);
};
