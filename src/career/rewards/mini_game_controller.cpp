/*
 * Gives a dialog its own music: display swaps the menu music for the mini-game's, hide swaps it
 * back, and the back button hides the dialog before it asks MenuController to display the active
 * screen.
 */
#include "career/rewards/mini_game_controller.h"

#include "core/menu_sound_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"

MiniGameController& MiniGameController::create(engine::World& world) {
    return build(world, "MiniGameScreen", "minigame", menu_screen::Dialog, &MiniGameController::buttonBackClicked);
}

void MiniGameController::display() {
    setShown(true);
    MenuSoundController::stopMenuMusic();
    MenuSoundController::startMiniGameMusic();
}

void MiniGameController::hide() {
    MenuSoundController::stopMiniGameMusic(false);
    MenuSoundController::startMenuMusic();
    setShown(false);
}

void MiniGameController::buttonBackClicked() {
    hide();
    MenuController::displayActiveScreen();
}
