/*
 * Shows and hides the profile editor, and uses its closing as the moment to introduce the scenario
 * trainer. The back button goes through hide(), so it takes the same path.
 */
#include "menus/dialogs/profile_editor_controller.h"

#include "career/tutorial/trainer_controller.h"
#include "core/data_controller.h"
#include "engine/store/key_value_store.h"
#include "menus/widgets/interface_sound.h"

namespace {
constexpr const char* kCharacterShownKey = "Landing_CharacterShown";
}

ProfileEditorController& ProfileEditorController::create(engine::World& world) {
    return build(world, "ProfileEditorScreen", "profile", menu_screen::Dialog,
                 &ProfileEditorController::buttonBackClicked);
}

void ProfileEditorController::display() {
    ProfileEditorController* self = instance();
    if (!self) return;
    self->setShown(true);
}

void ProfileEditorController::hide() {
    setShown(false);
    DataController* data = DataController::instance();
    // The trainer appears only if the player data asks for it and the stored flag is unset.
    if (!data || !data->shouldDisplayTrainerForScenario()) return;
    engine::KeyValueStore& prefs = engine::KeyValueStore::current();
    // A missing key reads as 0, meaning not shown yet. The flag is written before the trainer
    // opens, so later closings stop here.
    if (prefs.getInt(kCharacterShownKey, 0) != 0) return;
    prefs.setInt(kCharacterShownKey, 1);
    TrainerController::display(TrainingTypes::Scenario, nullptr, 60, true, 0);
}

void ProfileEditorController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
}
