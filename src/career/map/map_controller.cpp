#include "career/map/map_controller.h"

#include "menus/hub/menu_controller.h"
#include "online/multiplayer_connection.h"

MapController& MapController::create(engine::World& world) {
    return build(world, "MapScreen", "careermap", menu_screen::FullScreen, &MapController::buttonBackClicked);
}

void MapController::display(bool) {
    MenuController::menuState = MenuState::MODESELECT;
    setShown(true);
}

void MapController::hide() {
    if (MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    setShown(false);
}

void MapController::buttonBackClicked() {
    hide();
    menu_screen::returnHome();
}

void MapController::buttonCancelSearchClicked() {
    if (MultiplayerConnection::Instance) MultiplayerConnection::Instance->CancelFindRandomOpponent();
}
