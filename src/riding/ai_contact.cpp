// The after-frame contact test of an AI vehicle against the bike, and its near-pass award.
#include <algorithm>
#include <cmath>

#include "core/sound_controller.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "runs/game_controller.h"

RoadRect AIController::rect() const {
    const glm::vec3& p = transform().localPosition;
    // The position is the centre; the rectangle takes its low corner and full sizes.
    return {p.x - halfWidth, p.z - halfLength, 2.0f * halfWidth, 2.0f * halfLength};
}

CollisionType AIController::contactSide(const RoadRect& vehicle, const RoadRect& bike) {
    // Depth of overlap per axis; the shallower one tells the side. Vehicle x 0..2 and bike x
    // 1.5..2.5 overlap by 0.5; z 0..5 and 4..6 overlap by 1. That is a side contact, and centre 1
    // against 2 makes it LEFT.
    const float ox = std::min(vehicle.maxX() - bike.x, bike.maxX() - vehicle.x);
    const float oz = std::min(vehicle.maxZ() - bike.z, bike.maxZ() - vehicle.z);
    // Equal overlaps count as a side contact.
    if (oz < ox) return vehicle.centreZ() > bike.centreZ() ? CollisionType::FRONT : CollisionType::BACK;
    return vehicle.centreX() > bike.centreX() ? CollisionType::RIGHT : CollisionType::LEFT;
}

void AIController::checkCollisions() {
    if (!carController) return;
    const RoadRect mine = rect();
    const RoadRect bike = carController->rect();
    if (isColliderEnabled && mine.overlaps(bike)) {
        // The side found on entry is kept for the whole contact, even if the overlap changes
        // shape.
        if (lastCollision != CollisionType::NONE) {
            carController->AIColliderStay(lastCollision, *this);
            return;
        }
        lastCollision = contactSide(mine, bike);
        carController->AIColliderEnter(lastCollision, *this);
        return;
    }
    // Also reached when the collider is switched off during a contact.
    endContact();
}

void AIController::endContact() {
    if (lastCollision == CollisionType::NONE) return;
    // Cleared before the call, so a nested endContact does not report the exit twice.
    lastCollision = CollisionType::NONE;
    if (carController) carController->AIColliderExit();
}

void AIController::checkNearPass() {
    if (!carController || !canGiveScore) return;
    if (carController->currentSpeed < 100.0f || carController->carStatus != CarStatus::NORMAL) return;
    // The vehicle's far end must lie 0.3 to 3 behind the bike's centre: the bike has just gone by.
    if (positionZ <= 0.0f || distanceToPlayer <= -3.0f || distanceToPlayer >= -0.3f) return;
    // Spent on the first frame in that window, even if the sideways gap then proves too wide.
    canGiveScore = false;
    const float x = transform().localPosition.x;
    const float bikeX = carController->transform().localPosition.x;
    if (std::fabs(x - bikeX) >= halfWidth + carController->halfWidth + 0.8f) return;
    GameController::playerMadeNearPass(x > bikeX ? 1.0f : -1.0f, object().name);
    if (SoundController* sound = SoundController::instance()) sound->playFromPool(AudioType::NEAR_PASS);
}
