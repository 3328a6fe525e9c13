#pragma once
// The police-mode selection screen: the maps with their police records and the start of a police run.
#include "menus/widgets/menu_screen.h"

class PoliceController : public MenuScreen<PoliceController> {
public:
    void display();
    void hide();
    void OnButtonBackClicked();

    static PoliceController& create(engine::World& world);
};
