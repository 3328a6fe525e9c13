/*
 * Forwards the requested sound type to the menu sound player, or does nothing without one.
 */
#include "menus/widgets/interface_sound.h"

#include "core/menu_sound_controller.h"

void playInterfaceSound(AudioType type) {
    if (MenuSoundController* sound = MenuSoundController::instance()) sound->playFromPool(type);
}
