#pragma once
// The free-bike popup: a bike lent for some hours by a notification.
#include <cstdint>
#include <string>
#include "menus/widgets/menu_screen.h"

class FreeCarPopupController : public MenuScreen<FreeCarPopupController> {
public:
    void display(const std::string& carModel, std::int64_t duration);
    void hide();
    void buttonCloseClicked();

    static FreeCarPopupController& create(engine::World& world);
};
