// The defaults of the ride's hooks that reach the run controller, its second-chance popup,
// the race camera and the player's rider.
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "riding/ride_hooks.h"
#include "riding/rider_controller.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"

namespace {
// The rider is reached through the current run's bike, so with no bike, or no rider on it, this is
// null and the rider hooks do nothing.
RiderController* playerRider() {
    CarController* bike = GameController::carController;
    return bike ? bike->riderController : nullptr;
}
}  // namespace

// Without a GameController instance the crash is dropped, as the camera and HUD hooks below drop
// their calls when their instance is missing.
void RideHooks::playerMadeCrash(CollisionType collisionType) {
    if (GameController* run = GameController::instance()) run->playerMadeCrash(collisionType);
}

bool RideHooks::secondChanceOpen() const { return ExtraLifeUIController::isOpen; }

void RideHooks::shakeCamera(float speed) {
    if (CameraController* camera = CameraController::instance()) camera->shakeCamera(speed);
}

void RideHooks::resetRaceCamera() {
    if (CameraController* camera = CameraController::instance()) camera->resetCamera();
}

void RideHooks::showBrokenGlass(bool onLeft) {
    if (InGameController* hud = InGameController::instance()) hud->displayBrokenGlass(onLeft);
}

void RideHooks::toggleRiderRenderers() {
    if (RiderController* rider = playerRider())
        for (engine::Object* r : rider->renderers)
            if (r) r->setActive(!r->activeSelf());
}

// Passes the rider's own isVisible back to HideRider: body parts a blink left off come on again,
// and a head hidden for a first-person view stays hidden.
void RideHooks::showRider() {
    if (RiderController* rider = playerRider()) rider->HideRider(!rider->isVisible);
}
