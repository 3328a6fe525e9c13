/*
 * Shows and hides the lobby screen, and passes a cancelled search on to the multiplayer
 * connection.
 */
#include "online/lobby/online_races_controller.h"

#include "menus/hub/menu_controller.h"
#include "online/multiplayer_connection.h"

OnlineRacesController& OnlineRacesController::create(engine::World& world) {
    return build(world, "OnlineRacesScreen", "onlineraces", menu_screen::FullScreen,
                 &OnlineRacesController::OnButtonBackClicked);
}

void OnlineRacesController::display() { setShown(true); }

void OnlineRacesController::hide() { setShown(false); }

void OnlineRacesController::OnButtonBackClicked() {
    hide();
    menu_screen::returnHome();
}

void OnlineRacesController::cancelFindOpponent() {
    // Instance is null before a connection has awoken and after it is destroyed; there is then
    // nothing to cancel.
    if (MultiplayerConnection::Instance) MultiplayerConnection::Instance->CancelFindRandomOpponent();
}
