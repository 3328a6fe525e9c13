#pragma once
// The free-bike popup: a bike lent for some hours by a notification.
#include <cstdint>
#include <string>
#include "engine/core/event.h"
#include "menus/widgets/menu_screen.h"

class FreeCarPopupController : public MenuScreen<FreeCarPopupController> {
public:
    void display(const std::string& carModel, std::int64_t duration);
    void hide();
    void buttonCloseClicked();

    // While enabled the popup takes the application object's loans.
    void onEnable() override;
    void onDisable() override;

    static FreeCarPopupController& create(engine::World& world);

private:
    engine::Task showAtEndOfFrame(std::int64_t duration);
    engine::Subscription loans_;
};
