#pragma once
// The platform game-service panel: sign-in, leaderboards and achievements.
#include "menus/widgets/menu_screen.h"

class PlayCenterController : public MenuScreen<PlayCenterController> {
public:
    void display();
    void hide();
    void buttonBackClicked();

    static PlayCenterController& create(engine::World& world);
};
