#pragma once
// The profile editor: the player's name, country and avatar.
#include "menus/widgets/menu_screen.h"

class ProfileEditorController : public MenuScreen<ProfileEditorController> {
public:
    static void display();
    void hide();
    void buttonBackClicked();

    static ProfileEditorController& create(engine::World& world);
};
