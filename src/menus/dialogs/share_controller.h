#pragma once
// Photo mode of the garage: the picture of the bike and its sharing.
#include "menus/widgets/menu_screen.h"

class ShareController : public MenuScreen<ShareController> {
public:
    void display();
    void hide();
    void buttonPictureCloseClicked();

    static ShareController& create(engine::World& world);
};
