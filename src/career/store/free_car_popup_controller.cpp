/*
 * Shows a popup when the application object raises a loan request. The subscription made on
 * enabling calls display, which starts a task; the task shows the screen at the end of the frame,
 * fills in the text and plays the popup sound.
 */
#include "career/store/free_car_popup_controller.h"

#include "core/application_controller.h"
#include "engine/l10n/localization.h"
#include "menus/widgets/get_child.h"
#include "menus/widgets/interface_sound.h"

FreeCarPopupController& FreeCarPopupController::create(engine::World& world) {
    return build(world, "FreeCarPopupScreen", "freecar", menu_screen::Dialog,
                 &FreeCarPopupController::buttonCloseClicked);
}

void FreeCarPopupController::onEnable() {
    loans_ = ApplicationController::freeBikePopupRequested.subscribe(
        [this](const std::string& model, std::int64_t hours) { display(model, hours); });
}

void FreeCarPopupController::onDisable() { loans_ = {}; }

void FreeCarPopupController::display(const std::string&, std::int64_t duration) {
    startTask(showAtEndOfFrame(duration));
}

engine::Task FreeCarPopupController::showAtEndOfFrame(std::int64_t duration) {
    co_await engine::endOfFrame();
    setShown(true);
    std::string message = engine::Localization::instance().get("freecardescription");
    // Puts the hours in place of the first %1, so 24 appears as the number 24; a translation
    // without the placeholder is shown as it stands.
    if (const auto at = message.find("%1"); at != std::string::npos) message.replace(at, 2, std::to_string(duration));
    if (auto* title = container ? GetChild::Text(*container, "title") : nullptr)
        title->text = engine::Localization::instance().get("freecar") + "\n" + message;
    playInterfaceSound(AudioType::UI_POPUP);
}

void FreeCarPopupController::hide() { setShown(false); }

void FreeCarPopupController::buttonCloseClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
