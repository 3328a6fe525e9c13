#pragma once
// The gangs screen: each map's gang leader, completion and lock, and the quick police run.
#include "menus/widgets/menu_screen.h"

class GangsController : public MenuScreen<GangsController> {
public:
    void display();
    void hide();
    void OnButtonBackClicked();

    static GangsController& create(engine::World& world);
};
