// The defaults of the ride's hooks that reach the run controller and its second-chance popup.
#include "riding/ride_hooks.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"

void RideHooks::playerMadeCrash(CollisionType collisionType) {
    if (GameController* run = GameController::instance()) run->playerMadeCrash(collisionType);
}

bool RideHooks::secondChanceOpen() const { return ExtraLifeUIController::isOpen; }
