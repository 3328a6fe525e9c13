#pragma once
// The mission map screen: the mission points and the start of the current mission.
#include "menus/widgets/menu_screen.h"

class MissionsController : public MenuScreen<MissionsController> {
public:
    void display();
    void hide();
    void OnButtonBackClicked();

    static MissionsController& create(engine::World& world);
};
