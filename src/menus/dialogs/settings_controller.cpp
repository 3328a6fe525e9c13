/*
 * Connects the sound and music switches to the stored volumes. create() binds each switch to a
 * member function, opening the screen loads the volumes into the switches, and a change by the
 * player writes 1 or 0 back.
 */
#include "menus/dialogs/settings_controller.h"

#include "core/data_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/lookup.h"
#include "menus/widgets/interface_sound.h"

namespace {
// The switch's mark follows its value.
void showMark(engine::ui::Toggle& toggle) {
    if (engine::Object* mark = toggle.object().find("box/checkmark")) mark->setActive(toggle.isOn());
}

// The handler keeps a reference to the settings object, which must therefore outlive the toggle's
// use. A missing toggle gives nullptr, which loadValues() skips.
engine::ui::Toggle* bindSwitch(engine::Object& container, std::string_view path, SettingsController& settings,
                               void (SettingsController::*changed)(bool)) {
    auto* toggle = engine::ui::get<engine::ui::Toggle>(container, path);
    if (toggle)
        toggle->onValueChanged.add([&settings, toggle, changed](bool on) {
            showMark(*toggle);
            (settings.*changed)(on);
        });
    return toggle;
}
}  // namespace

SettingsController& SettingsController::create(engine::World& world) {
    SettingsController& s = build(world, "Settings", "settings", menu_screen::Dialog,
                                  &SettingsController::buttonBackClicked, "ui/settings.json");
    if (s.container) {
        s.soundToggle = bindSwitch(*s.container, "switches/sound", s, &SettingsController::soundToggled);
        s.musicToggle = bindSwitch(*s.container, "switches/music", s, &SettingsController::musicToggled);
    }
    return s;
}

void SettingsController::display() {
    if (SettingsController* self = instance()) self->startTask(self->openAtEndOfFrame());
}

engine::Task SettingsController::openAtEndOfFrame() {
    co_await engine::endOfFrame();
    setShown(true);
    loadValues();
}

void SettingsController::loadValues() {
    DataController* data = DataController::instance();
    if (!data) return;
    // Any volume above zero counts as on, so 0.3 shows as on.
    for (auto [toggle, on] :
         {std::pair{soundToggle, data->sfxVolume() > 0}, std::pair{musicToggle, data->musicVolume() > 0}}) {
        if (!toggle) continue;
        toggle->setIsOn(on);
        // Set directly, so the mark is right even if setIsOn() doesn't report a change, for
        // instance when the value was already the same.
        showMark(*toggle);
    }
}

void SettingsController::hide() {
    if (SettingsController* self = instance()) self->setShown(false);
}

void SettingsController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}

void SettingsController::soundToggled(bool isOn) {
    // The switch holds no level: turning a volume of 0.3 off and on again stores 1.0.
    if (DataController* data = DataController::instance()) data->setSfxVolume(isOn ? 1.0f : 0.0f);
}

void SettingsController::musicToggled(bool isOn) {
    if (DataController* data = DataController::instance()) data->setMusicVolume(isOn ? 1.0f : 0.0f);
}
