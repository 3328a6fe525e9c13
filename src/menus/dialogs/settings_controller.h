#pragma once
// The settings screen: sound and music switches (steering, controls, language, quality,
// speed unit and traffic side join them).
#include "menus/widgets/menu_screen.h"

namespace engine::ui {
class Toggle;
}

class SettingsController : public MenuScreen<SettingsController> {
public:
    engine::ui::Toggle* soundToggle = nullptr;
    engine::ui::Toggle* musicToggle = nullptr;

    // Opens at the end of the frame with the stored values.
    static void display();
    static void hide();
    void buttonBackClicked();
    void soundToggled(bool isOn);
    void musicToggled(bool isOn);

    static SettingsController& create(engine::World& world);

private:
    engine::Task openAtEndOfFrame();
    void loadValues();
};
