#pragma once
// The custom-race setup: traffic, police, weather and race settings of a custom run.
#include "menus/widgets/menu_screen.h"

class CustomizeUIController : public MenuScreen<CustomizeUIController> {
public:
    void display();
    void hide();
    void buttonBackClicked();

    static CustomizeUIController& create(engine::World& world);
};
