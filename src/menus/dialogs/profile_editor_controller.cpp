#include "menus/dialogs/profile_editor_controller.h"

#include "menus/widgets/interface_sound.h"

ProfileEditorController& ProfileEditorController::create(engine::World& world) {
    return build(world, "ProfileEditorScreen", "profile", menu_screen::Dialog, &ProfileEditorController::buttonBackClicked);
}

void ProfileEditorController::display() {
    ProfileEditorController* self = instance();
    if (!self) return;
    self->setShown(true);
}

void ProfileEditorController::hide() {
    setShown(false);
}

void ProfileEditorController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
